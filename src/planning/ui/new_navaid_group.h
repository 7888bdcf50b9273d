#pragma once
// The plan editor's "New Navaid" group: name, kind, latitude and longitude
// in degrees, minutes and seconds with their hemispheres, frequency, and the
// buttons "Add to Database", "Add Wpt. to Plan" and "Insert Wpt. in Plan".
#include "planning/new_navaid.h"

#include <QHash>
#include <QObject>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace sv {

class NewNavaidGroup : public QObject {
  Q_OBJECT
 public:
  explicit NewNavaidGroup(QWidget* window);

  NewNavaid navaid() const;
  QPushButton* Command10() const { return command10_; }  // Add to Database
  QPushButton* Command9() const { return command9_; }    // Add Wpt. to Plan
  QPushButton* Command23() const { return command23_; }  // Insert Wpt. in Plan

 private:
  QHash<QString, QLineEdit*> boxes_;
  QComboBox *type_ = nullptr, *lat_hemi_ = nullptr, *lon_hemi_ = nullptr;
  QPushButton *command10_ = nullptr, *command9_ = nullptr, *command23_ = nullptr;
};

}  // namespace sv
