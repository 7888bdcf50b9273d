#pragma once
// Two screens side by side for window tests (tests/data/mainwin/two-screens*.json):
// a small one of 1024 x 768 and a large one of 1600 x 1000, the first on the left.
class QRect;
class QScreen;

namespace sv::test {

// Gives the offscreen platform the two screens, the small one first (where a
// window without a place opens) or the large one; call before the
// application starts.
void use_two_screens(bool large_first = false);

// The screen of that width; null when there is none.
QScreen* screen_of_width(int width);

// Whether a window's frame lies whole inside one screen's free area.
bool whole_on_a_screen(const QRect& frame);

}  // namespace sv::test
