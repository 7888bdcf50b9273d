#pragma once
// The Settings window's controls as plain values, how they load from the
// settings and how Save stores them back. The window binds its controls to
// this; the rules live here.
#include <QString>
#include <optional>

namespace sv {

struct Context;
struct Parms;

struct SettingsForm {
  // Text boxes.
  QString sd, tp, ts, uv, mx_turb;  // switching distance, transition periods and seconds, visibility, turbulence
  QString Text2, Text3;             // "Descend at" ... "at" ... "minutes."
  QString Text1;                    // the custom region file in use (locked)
  QString Text7;                    // gauge size
  QString UOM = QStringLiteral("U");  // the hidden box behind the unit options
  // Check boxes, in their design states.
  bool Check1 = true;    // Winds Enabled
  bool Check2 = true;    // Auto-Activate FS98
  bool Check3 = true;    // Use Special GPS
  bool Check14 = false;  // GPS Gauge On
  bool Check4 = true;    // ATC Career Mode
  bool Check5 = false;   // Quick Send
  bool Check6 = true;    // EFIS Cover Visible
  bool Check7 = false;   // Auto Roger
  bool Check8 = false;   // Fast Scroll
  bool Check9 = false;   // Use Special EFIS
  bool Check12 = false;  // Use Panel EFIS
  bool Check10 = false;  // Auto Radio
  bool Check13 = true;   // Wind Calculations
  bool Check15 = true;   // Use Smart Switching
  bool Check11 = false;  // Custom File in use
  bool nav2 = false;     // Option9 "Nav2" selected, else Option8 "Nav1"
  int wayp = 2;          // the "Database Access" option: 0 Americas, 1 Europe-Other, 2 All, 3 None (other: none)
};

// The controls as the window loads them. A gauge size of 0 becomes 465 in
// the settings first.
SettingsForm load_settings_form(Parms& parms);

// "Periods X Seconds": the product of the two boxes' whole numbers, or
// nothing when either holds none.
std::optional<QString> transition_total(const QString& tp, const QString& ts);

inline constexpr auto kDescendInvalid =
    "Invalid entry. Make sure the Descend Box contains only numbers and that the entry is not less than 100 or more "
    "than 6000.";
inline constexpr auto kMinutesInvalid =
    "Invalid entry. Make sure the Minutes Box contains only numbers and that the entry is not less than 2 or more "
    "than 20.";
// The checks of the Descend and Minutes boxes when the focus leaves them: true when the text is accepted.
bool descend_ok(const QString& text);
bool minutes_ok(const QString& text);

struct BadBox {
  QString control;  // the box's control name ("sd", "Text2", ...)
  QString message;  // names the box by its caption
};
// Checks every number box, then stores every control into the settings (and
// clears AtcActive when career mode is off) in the save order. Nothing is
// stored when a box holds no whole number in 16 bits.
std::optional<BadBox> store_settings_form(const SettingsForm& form, Context& ctx);

inline constexpr auto kParmsSaved = "Parameters Saved!";
inline constexpr auto kParmsBusy =
    "Parameters can't be saved because another Skyvane operation is in process. Please try again in a few moments.";

// A window's own save (its place as it closes): writes the settings file;
// when it is busy or cannot be written the user is told why (the file stays
// as it was) and the answer is false. A file that could not be read at start
// is left as it is, quietly: the user was told then.
bool write_parms_or_tell(Context& ctx);

inline constexpr auto kReplaceUnreadParms =
    "The settings file could not be read when Skyvane 98 started, so the settings began from their defaults. "
    "Saving replaces everything the file holds with the settings as they are now. Save them?";
// The user's own save (Settings, the FSClouds locator): as write_parms_or_tell,
// but over a file that could not be read at start it first asks whether to
// replace it; Yes lets every later save write it, No writes nothing.
bool save_parms_or_tell(Context& ctx);

// Save: store, write the settings file, and tell the user how it went. A
// refused box comes back so the window can put the focus into it.
struct SaveOutcome {
  bool saved = false;
  std::optional<BadBox> bad_box;
};
SaveOutcome save_settings(const SettingsForm& form, Context& ctx);

}  // namespace sv
