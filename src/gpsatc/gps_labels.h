#pragma once
// The GPS window's labels as the logic sees them: caption, visibility and
// colours of each, under the window's own control names. The window mirrors
// them; the ATC engine, the scroller and the window's handlers write them.
// A caption change is announced only when the text differs, as a label's
// own change event is.
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

namespace sv {

// Colours as 0xRRGGBB.
using GpsColour = uint32_t;
inline constexpr GpsColour kGpsBright = 0x00ff00;  // text, lit items
inline constexpr GpsColour kGpsDark = 0x008000;    // pressed or unlit items, ATC paused
inline constexpr GpsColour kGpsBlack = 0x000000;

// Texts scrolled through one line enter from the right edge behind 73 blanks.
inline constexpr int kScrollLead = 73;
QString scroll_lead();
// The most characters of a text a scrolled line keeps: at one character a
// tick (50 ms) the line has gone by in under a minute.
inline constexpr int kScrollTextMax = 1000;
// A text as a line to scroll: the lead, then the text cut to kScrollTextMax.
QString scroll_line(const QString& text);

class GpsLabels : public QObject {
  Q_OBJECT
 public:
  enum Id : int {
    Label1,   // line 1: active waypoint / the controller's message line
    Label2,   // line 2: heading, distance, time / landing request
    Label3,   // line 3: wind and ground speed / reply label
    Label4,   // line 4: closest station / request selector
    Label5,   // the weather line, in place of line 4
    Label6,   // menu: "Pause ATC"
    Label7,   // menu: "Map"
    Label8,   // menu: "Main Screen"
    Label9,   // "Checklists" / "Previous"
    Label10,  // "Repeat"
    Label11,  // menu: "EFIS"
    Label12,  // menu: "Make Top Window" / "A/P Update"
    Label13,  // menu: "Close GPS"
    Label14,  // checklist "Close"
    Label15,  // checklist "Next"
    Frame1,   // the menu panel
    kCount
  };
  Q_ENUM(Id)

  struct Label {
    QString caption;
    bool visible = true;
    GpsColour fore = kGpsBright;
    GpsColour back = kGpsBlack;
  };

  // Every label in its design state.
  GpsLabels();

  const Label& operator[](Id id) const { return labels_[id]; }
  const QString& caption(Id id) const { return labels_[id].caption; }
  bool visible(Id id) const { return labels_[id].visible; }

  void set_caption(Id id, const QString& text);
  // Drops the first `n` characters of a caption, a scroll's step. The rest is
  // not copied (the text only starts later), so a step costs the same for a
  // line of any length.
  void drop_front(Id id, qsizetype n);
  void set_visible(Id id, bool on);
  void set_fore(Id id, GpsColour colour);
  void set_back(Id id, GpsColour colour);

  // ATC is paused while "Pause ATC" has its dark background.
  bool paused() const { return labels_[Label6].back == kGpsDark; }

 signals:
  // A caption took another text (the label's change event).
  void captionChanged(sv::GpsLabels::Id id);
  // Anything of a label changed (the window repaints it).
  void changed(sv::GpsLabels::Id id);

 private:
  std::array<Label, kCount> labels_;
};

}  // namespace sv
