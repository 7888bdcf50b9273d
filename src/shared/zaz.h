#pragma once
// The main window's live state: its read-outs, hidden state holders, check
// boxes and route lists, under the window's own control names. The window
// mirrors this object; the instrument windows, the ATC and the gauge feed read
// it and never compute it again. As with a window's own controls, every write
// notifies, even of the same text: writers that must not cause a change
// handler to run compare before they write.
#include <QObject>
#include <QStringList>
#include <array>
#include <functional>

namespace sv {

class Zaz : public QObject {
  Q_OBJECT
 public:
  enum Field : int {
    Text1,        // present latitude, "###0.0000"
    Text2,        // present longitude
    Text3,        // closest station: id, "-", name, ", ", state code
    LastStation,  // id of the station at the last weather change
    Status,       // the status line
    FWAYP,        // name of the active point
    Hdg,          // heading to the active point, whole degrees magnetic
    Dist,         // whole nm to the active point
    TAS,          // ground speed, whole knots
    WindSpd,
    WindDir,
    HRS,          // time en route, whole hours
    MIN,          //   and minutes
    AltHold,      // altitude hold of the active leg
    SpdHold,      // speed hold of the active leg
    Label16,      // "Yes"/"No" beside A/P Update
    Label17,      // "Yes"/"No" beside Auto Switch
    AltHld,       // altitude entry box
    Speed,        // speed entry box
    FoundWayp,    // found waypoint, or the selected row's name
    FWP,          // waypoint search box
    Label14,      // instrument window in use: "efis", "map" or empty
    Label18,      // career mask's copy of the status line
    Label19,      // title of the weather file
    Label23,      // the report box
    Label28,      // frequency of the active point
    Text5,        // "Yes"/"No": weather is sent to the simulator
    Text6,        // "Yes"/"No": the FSClouds connection is in use
    Text7,        // the FSClouds folder, or "0"
    Text8,        // waypoint store loaded "1", to be reloaded "0"
    all_zaz,      // caption holding the path of the chosen weather file
    kFieldCount
  };
  Q_ENUM(Field)

  enum Check : int {
    UPDHDG,     // A/P Update
    AutSwitch,  // Auto Switch
    upd_zaz,    // Send Weather to FS
    kCheckCount
  };
  Q_ENUM(Check)

  explicit Zaz(QObject* parent = nullptr);

  const QString& text(Field f) const { return texts_[f]; }
  void set_text(Field f, const QString& value);

  int check(Check c) const { return checks_[c]; }
  void set_check(Check c, int value);

  // The route lists: point names, altitude hold texts, speed hold texts, one
  // item per row of Route.
  const QStringList& WaypLst() const { return wayp_; }
  const QStringList& AltLst() const { return alt_; }
  const QStringList& SpdLst() const { return spd_; }
  int RouteRows() const { return static_cast<int>(wayp_.size()); }
  // Replaces the three lists in one step (callers keep Route in step); no row stays selected.
  void set_lists(QStringList wayp, QStringList alt, QStringList spd);
  // Row edits of the three lists together. Removing a row keeps the selection
  // on the same item (none when that item goes); inserting and replacing keep
  // the selected index.
  void insert_row(int row, const QString& name, const QString& alt, const QString& spd);
  // Several rows in one step, in their order from `row` on.
  void insert_rows(int row, const QStringList& names, const QStringList& alts, const QStringList& spds);
  void replace_row(int row, const QString& name, const QString& alt, const QString& spd);
  void remove_row(int row);
  void set_alt_item(int row, const QString& alt);
  void set_spd_item(int row, const QString& spd);

  // The row selected in WaypLst (the other two lists follow it), -1 for none.
  int selected_row() const { return selected_; }
  // Selects a row (-1 or a row outside the lists: none) and, for a row, shows
  // its name in FoundWayp.
  void select_row(int row);

  bool enabled = true;     // the window takes input; false while the waypoint store loads
  bool sa_format = false;  // the hidden "SA" option of the "Data Format" frame; METAR otherwise

 signals:
  void textChanged(sv::Zaz::Field field);
  void checkChanged(sv::Zaz::Check check);
  void listsChanged();
  void selectionChanged();

 private:
  std::array<QString, kFieldCount> texts_;
  std::array<int, kCheckCount> checks_{};
  QStringList wayp_, alt_, spd_;
  int selected_ = -1;
};

// Tells `changed` of every write to `zaz`'s texts for as long as it lives, so
// that an owner which goes before the state takes its handler with it.
class ZazWatch {
 public:
  ZazWatch(Zaz& zaz, std::function<void(Zaz::Field)> changed);
  ~ZazWatch();
  ZazWatch(const ZazWatch&) = delete;
  ZazWatch& operator=(const ZazWatch&) = delete;

 private:
  QMetaObject::Connection connection_;
};

}  // namespace sv
