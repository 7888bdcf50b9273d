#pragma once
// The panel without a window: a number of frames at the panel's pace, mouse
// presses on text lines at given frames, each frame's elements printed, and
// the last frame saved as a picture. svpanel --headless and svdrive
// gauge-dump run it.
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace sv {

struct HeadlessRun {
  QString gauge;  // absolute path of the gauge library
  int frames = 1;
  struct Click {
    int line;   // text line (1 for the first text element)
    int frame;  // pressed before this frame's update
  };
  QList<Click> clicks;
  QString png;  // the last frame's picture, when named
};

// "--gauge FILE [--frames N] [--click LINE@FRAME]... [--png FILE]" (--png only
// when `allow_png`); nothing, with the reason in `error`, when an option is wrong.
std::optional<HeadlessRun> parse_headless(const QStringList& args, bool allow_png, QString* error);

// Runs the frames; 0, or 1 when the gauge cannot be loaded or the picture not saved.
// Drawing (needed for --png) requires a QGuiApplication.
int run_headless(const HeadlessRun& run, QTextStream& out, bool paint);

}  // namespace sv
