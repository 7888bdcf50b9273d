#pragma once
// The walk over a window's controls that checks every caption fits: each
// label, push button, check box, option button, group title and chosen item
// of a drop-down list the window shows is measured at the font it draws with, against the room its control
// gives the text, no two captions of the window may overlap, every
// control lies inside the window's client area, and every framed control
// shows its whole frame in the window's picture. Value labels are measured
// with the text they hold, so a test fills them first.
#include <QString>
#include <QStringList>

class QWidget;

namespace sv::test {

// One line per caption that is cut or overlaps another, naming the control,
// its text and the room it needs and has, per control that reaches past
// the window and per frame that lost an edge; empty when every caption fits.
// Controls named in `runs_past` (object or class name) may reach past the
// window on purpose (a scrolling line).
QStringList captions_that_do_not_fit(QWidget* window, const QStringList& runs_past = {});

// Where each caption's text is drawn on the window, one line per caption
// ("NAME \"TEXT\" x,y wxh"), to compare two renderings of a window.
QStringList caption_rectangles(QWidget* window);

// Saves the window's picture as NAME.png in the folder that SV_GRAB_DIR
// names, to look at by eye; does nothing without that variable.
void grab_if_asked(QWidget* window, const QString& name);

}  // namespace sv::test
