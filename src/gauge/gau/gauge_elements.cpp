// The gauge's element chain, its callbacks (the shared area turned into
// positions, pictures and texts) and its two click areas.
#include "gauge/gau/gauge_state.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace sv::gauge {

namespace {

// Colours use the 0x00BBGGRR layout of the text records, so this is pure green; text elements
// start in it until their callback reads the record's colour.
constexpr uint32_t kGreen = 0x0000FF00u;
constexpr uint32_t kFaceGrey = 0x00080808u;
// The course pointer moves at most 90 degrees either side at 3.44 pixels a degree, 309.6 pixels,
// which is where the course scale's line ends.
constexpr double kCourseLimit = 90.0;
constexpr double kCoursePixels = 3.44;
// An altitude deviation of 50 steps puts the pointer at 50 × 1.26 + 100 = 163.
constexpr double kAltLimit = 100.0;
constexpr double kAltPixels = 1.26;
constexpr double kAltCentre = 100.0;

// Null while no area is mapped, so every reader below checks it before loading a slot.
const GaugeFeedBlock* view() { return feed_view().view; }

// Without a view every value reads 0.
int16_t colour_set() { return view() ? sv_feed_slot16(view(), SV_ColourSet) : 0; }
// The course slot is read whole, unlike AltDev and ColourSet, which keep only their low 16 bits.
int32_t course_dev() { return view() ? sv_feed_slot(view(), SV_CourseDev) : 0; }
int16_t alt_dev() { return view() ? sv_feed_slot16(view(), SV_AltDev) : 0; }

// Sets or clears the element's hidden flag and returns the value, or 0 for a hidden element.
double shown(SvElement* e, bool visible, double value) {
  if (visible) {
    e->flags &= ~SV_IMAGE_HIDDEN;
    return value;
  }
  e->flags |= SV_IMAGE_HIDDEN;
  return 0.0;
}

// A CourseDev of 120 is clamped to 90 and gives 309.6; a CourseDev of −5 gives −17.2.
double course_offset() { return std::clamp<double>(course_dev(), -kCourseLimit, kCourseLimit) * kCoursePixels; }
double alt_position() { return std::clamp<double>(alt_dev(), -kAltLimit, kAltLimit) * kAltPixels + kAltCentre; }

// Both scales are always shown, and their value is the colour set.
double scale(SvElement* e) { return shown(e, true, colour_set()); }
double green_course(SvElement* e) { return shown(e, colour_set() == 0, course_offset()); }
double blue_course(SvElement* e) { return shown(e, colour_set() == 1, course_offset()); }
double green_alt(SvElement* e) { return shown(e, colour_set() == 0, alt_position()); }
double blue_alt(SvElement* e) { return shown(e, colour_set() != 0, alt_position()); }

// Text line n: the record's colour always, its text when it changed.
double text_line(SvElement* e, int n) {
  // The host hands each text callback an SvTextElement whose base comes first, as the text
  // elements in the chain are built.
  auto* t = reinterpret_cast<SvTextElement*>(e);
  if (n == 1) t->draw_flags = SV_TEXT_SINGLE_LINE;
  const bool has_buffer = t->buffer != nullptr && t->capacity > 0;
  // With no area the line is emptied, so the face shows no stale text.
  if (!view()) {
    if (has_buffer) t->buffer[0] = '\0';
    return 0.0;
  }
  const TextRecord& record = view()->lines[n - 1];
  t->colour = sv_feed_colour(&record);
  if (!has_buffer) return 0.0;
  // A snapshot of the record within its 80 bytes, cut to what the buffer holds.
  char text[SV_FEED_TEXT_BYTES] = {};
  // With a capacity of 40, at most 39 bytes are copied, and the zeroed snapshot keeps the end; at
  // most 79 are copied from the 80-byte field.
  const int room = std::min<int>(SV_FEED_TEXT_MAX, t->capacity - 1);
  for (int i = 0; i < room; ++i) {
    // One relaxed load per byte, stopping at the first zero, so a line the sender is rewriting
    // never takes the read past the field.
    text[i] = sv_feed_byte(&record.text[i]);
    if (text[i] == '\0') break;
  }
  // An unchanged text returns 0 and leaves the buffer alone.
  if (std::strcmp(t->buffer, text) == 0) return 0.0;
  std::snprintf(t->buffer, static_cast<size_t>(t->capacity), "%s", text);
  // The line's length limit follows the box width over the character width, skipped when the width
  // is 0.
  if (t->char_width != 0) t->max_length = static_cast<int16_t>(t->box.width / t->char_width);
  return 1.0;
}
double line1(SvElement* e) { return text_line(e, 1); }
double line2(SvElement* e) { return text_line(e, 2); }
double line3(SvElement* e) { return text_line(e, 3); }
double line4(SvElement* e) { return text_line(e, 4); }

// A click asks once: a request still pending (1) is left as it is.
int32_t request(int slot) {
  // With no area the click is still taken, and nothing is stored.
  if (!feed_view().view) return 1;
  int32_t expected = 0;
  // Only a 0 becomes 1: a pending request, or any other value, stays until the sender resets it.
  __atomic_compare_exchange_n(&feed_view().view->slot_values[slot], &expected, 1, false, __ATOMIC_ACQ_REL,
                              __ATOMIC_ACQUIRE);
  return 1;
}
int32_t next_waypoint_click(SvPoint*, uint32_t) { return request(SV_NextWpRequest); }
int32_t weather_click(SvPoint*, uint32_t) { return request(SV_WxRequest); }

// Every element points back to the gauge header.
constexpr SvElement base(int kind, int picture, SvPoint at, uint32_t flags, SvElementCallback cb, SvElement* const* next) {
  return SvElement{kind, picture, at, flags, cb, next, &header, nullptr, 0.0};
}

constexpr SvTextElement text(SvPoint at, uint32_t flags, SvElementCallback cb, SvElement* const* next) {
  return SvTextElement{base(SV_ELEMENT_TEXT, -1, at, flags, cb, next),
                       {630, 40}, kGreen, kFaceGrey, "Courier New", 400, 1, SV_TEXT_SINGLE_LINE, 33, 0, nullptr, 0};
}

// The chain, built from its end: each element's list holds the next one and a zero entry.
SvSliderElement blue_course_pointer{base(SV_ELEMENT_SLIDER, 12501, {313, 189}, 7, blue_course, nullptr), 1.0, 1.0,
                                    nullptr, 0.0};
// Each array must name an element already defined, so the chain is written from its last element
// (the blue course pointer) back to the face.
SvElement* const after_10[] = {&blue_course_pointer.base, nullptr};
SvMovingElement blue_alt_pointer{base(SV_ELEMENT_MOVING, 12502, {670, 14}, 7, blue_alt, after_10), 0.0, 200.0};
SvElement* const after_9[] = {&blue_alt_pointer.base, nullptr};
SvMovingElement green_alt_pointer{base(SV_ELEMENT_MOVING, 12506, {670, 14}, 7, green_alt, after_9), 0.0, 200.0};
SvElement* const after_8[] = {&green_alt_pointer.base, nullptr};
SvIconElement alt_scale{base(SV_ELEMENT_ICON, 12510, {670, 14}, 7, scale, after_8), 2};
SvElement* const after_7[] = {&alt_scale.base, nullptr};
SvSliderElement green_course_pointer{base(SV_ELEMENT_SLIDER, 12516, {313, 185}, 7, green_course, after_7), 1.0, 1.0,
                                     nullptr, 0.0};
SvElement* const after_6[] = {&green_course_pointer.base, nullptr};
SvIconElement course_scale{base(SV_ELEMENT_ICON, 12517, {8, 174}, 4, scale, after_6), 2};
SvElement* const after_5[] = {&course_scale.base, nullptr};
SvTextElement text4 = text({11, 134}, 7, line4, after_5);
SvElement* const after_4[] = {&text4.base, nullptr};
SvTextElement text3 = text({11, 94}, 7, line3, after_4);
SvElement* const after_3[] = {&text3.base, nullptr};
SvTextElement text2 = text({11, 54}, 7, line2, after_3);
SvElement* const after_2[] = {&text2.base, nullptr};
SvTextElement text1 = text({11, 14}, 4, line1, after_2);
SvElement* const after_1[] = {&text1.base, nullptr};
SvElement face = base(SV_ELEMENT_PICTURE, 12500, {0, 0}, 1, nullptr, after_1);

// The order of the six elements that gauge_update hides together while the feed is not valid.
SvElement* const scales_pointers[kScalesAndPointers] = {&course_scale.base,     &green_course_pointer.base,
                                                        &alt_scale.base,        &green_alt_pointer.base,
                                                        &blue_alt_pointer.base, &blue_course_pointer.base};

constexpr uint32_t kPress = SV_MOUSE_LEFT_PRESS;
SvMouseRect mouse[] = {
    {SV_MOUSE_REGION, 0, 0, 0, 0, SV_CURSOR_NONE, 0, 0, 0, nullptr, 0},
    {SV_MOUSE_REGION, 11, 14, 630, 40, SV_CURSOR_NONE, 0, 0, 0, nullptr, 0},
    {SV_MOUSE_AREA, 0, 0, 630, 40, SV_CURSOR_HAND, 0, kPress, 0, next_waypoint_click, 0},
    {SV_MOUSE_REGION_END, 0, 0, 0, 0, SV_CURSOR_NONE, 0, 0, 0, nullptr, 0},
    {SV_MOUSE_REGION, 11, 134, 630, 40, SV_CURSOR_NONE, 0, 0, 0, nullptr, 0},
    {SV_MOUSE_AREA, 0, 0, 630, 40, SV_CURSOR_HAND, 0, kPress, 0, weather_click, 0},
    {SV_MOUSE_REGION_END, 0, 0, 0, 0, SV_CURSOR_NONE, 0, 0, 0, nullptr, 0},
    {SV_MOUSE_REGION_END, 0, 0, 0, 0, SV_CURSOR_NONE, 0, 0, 0, nullptr, 0},
    {SV_MOUSE_END, 0, 0, 0, 0, SV_CURSOR_NONE, 0, 0, 0, nullptr, 0},
};

}  // namespace

// One state for the whole library, made on first use.
FeedView& feed_view() {
  static FeedView state;
  return state;
}

SvElement* root_element() { return &face; }
SvElement* scales_and_pointers(int i) { return scales_pointers[i]; }
SvMouseRect* mouse_list() { return mouse; }

}  // namespace sv::gauge
