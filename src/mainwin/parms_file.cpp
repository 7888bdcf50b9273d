/*
 * Reads and writes the settings file as name=value lines, driven by kKeys, a table that pairs each
 * key name with the Parms member it fills and a conversion rule. Reading starts from default
 * Parms, applies each line through read_value, then calls set_twins and fills the E2 values.
 * Writing walks the same table in order, so the output follows the table and not the file that was
 * read. Flag members go out as their text twins, and FSClouds goes out as the folder the caller
 * passes. write_parms takes the file slot first, then the settings lock, and only then replaces
 * the file.
 */
#include "mainwin/parms_file.h"

#include "platform/settings_lock.h"
#include "shared/file_slot.h"
#include "shared/num.h"
#include "shared/program_folder.h"
#include "shared/program_state.h"
#include "shared/text_file.h"

#include <functional>
#include <variant>

namespace sv {

namespace {

// Where a key's value lives in Parms, which decides both how it is read and written.
using Slot = std::variant<int16_t Parms::*, int32_t Parms::*, QString Parms::*, std::optional<int32_t> Parms::*>;

// The rule decides only how read_value converts the text. written_value ignores it except for
// FsClouds.
enum class Rule {
  Int16,        // whole number in 16 bits, else unchanged
  Int32Low16,   // whole number in 32 bits, of which the low 16 bits are kept
  Int32,        // whole number in 32 bits
  NumberText,   // whole number in 32 bits, kept as its decimal text
  Text,         // unchanged
  Flag,         // exactly "False" is 0, anything else -1
  FlagText,     // exactly "False" is "False", anything else "True"
  FsClouds,     // the candidate folder; written from the main window's Text7
};

// One row of kKeys. The slot's variant alternative must be the one read_value's branch for the
// rule asks for with std::get, or that std::get throws std::bad_variant_access.
struct Key {
  const char* name;
  Slot slot;
  Rule rule;
};

// The file's order.
const Key kKeys[] = {
    {"SwitchDist", &Parms::SwitchDist, Rule::Int16},
    {"TransPeriods", &Parms::TransPeriods, Rule::Int16},
    {"TransSecs", &Parms::TransSecs, Rule::Int16},
    {"UnlimitedVis", &Parms::UnlimitedVis, Rule::Int16},
    {"FSClouds", &Parms::FSClouds, Rule::FsClouds},
    {"MaxTurb", &Parms::MaxTurb, Rule::Int16},
    {"UOM", &Parms::UOM, Rule::Text},
    {"ETOP", &Parms::ETOP, Rule::Int32},
    {"ELFT", &Parms::ELFT, Rule::Int32},
    {"MTOP", &Parms::MTOP, Rule::Int32},
    {"MLFT", &Parms::MLFT, Rule::Int32},
    // Window positions keep all 32 bits, so wide desktops do not wrap them.
    {"GTOP", &Parms::GTOP, Rule::Int32},
    {"GLFT", &Parms::GLFT, Rule::Int32},
    {"Wind", &Parms::Wind, Rule::Flag},
    {"Wayp", &Parms::Wayp, Rule::Int16},
    {"AutoAct", &Parms::AutoAct, Rule::FlagText},
    {"Spec_GPS", &Parms::Spec_GPS, Rule::NumberText},
    {"ATCon", &Parms::ATCon, Rule::Flag},
    {"ATC_Mask", &Parms::ATC_Mask, Rule::Int32Low16},
    {"QSend", &Parms::QSend, Rule::FlagText},
    {"Efis", &Parms::Efis, Rule::Int32Low16},
    {"AutoR", &Parms::AutoR, Rule::Int32Low16},
    {"FastScr", &Parms::FastScr, Rule::Int32Low16},
    {"Spec_Efis", &Parms::Spec_Efis, Rule::Int32Low16},
    {"Descend", &Parms::Descend, Rule::Int32Low16},
    {"Minutes", &Parms::Minutes, Rule::Int32Low16},
    {"CustomDB", &Parms::CustomDB, Rule::Text},
    {"AutoF", &Parms::AutoF, Rule::Int32Low16},
    {"Use_Nav", &Parms::Use_Nav, Rule::Int32Low16},
    {"E2_TOP", &Parms::E2_TOP, Rule::Int32},
    {"E2_LFT", &Parms::E2_LFT, Rule::Int32},
    {"E2_HGT", &Parms::E2_HGT, Rule::Int32},
    {"E2_WTH", &Parms::E2_WTH, Rule::Int32},
    {"Wind_C", &Parms::Wind_C, Rule::Int32Low16},
    {"GPSWidth", &Parms::GPSWidth, Rule::Int16},
    {"SmartSw", &Parms::SmartSw, Rule::Int32Low16},
};

// Stores a whole number into whichever integer member the key names.
void store_int(Parms& p, const Slot& slot, int32_t v) {
  // Converts to the member's own type. A QString slot matches no branch and is left unchanged.
  if (auto m = std::get_if<int16_t Parms::*>(&slot)) p.*(*m) = static_cast<int16_t>(v);
  else if (auto m = std::get_if<int32_t Parms::*>(&slot)) p.*(*m) = v;
  else if (auto m = std::get_if<std::optional<int32_t> Parms::*>(&slot)) p.*(*m) = v;
}

// The text is parsed once even for text rules, where the result goes unused. For the numeric
// rules, text that does not parse or does not fit (nullopt from to_int16 or to_int32) leaves the
// member as it was.
void read_value(Parms& p, const Key& key, const QString& value) {
  const auto number = num::parse(value);
  switch (key.rule) {
    case Rule::Int16:
      if (auto v = number ? num::to_int16(*number) : std::nullopt) store_int(p, key.slot, *v);
      break;
    case Rule::Int32Low16:
      // The range check is the 32-bit one, so a value too wide for 16 bits is taken and narrowed
      // by num::low16, where Rule::Int16 would ignore it.
      if (auto v = number ? num::to_int32(*number) : std::nullopt) store_int(p, key.slot, num::low16(*v));
      break;
    case Rule::Int32:
      if (auto v = number ? num::to_int32(*number) : std::nullopt) store_int(p, key.slot, *v);
      break;
    case Rule::NumberText:
      if (auto v = number ? num::to_int32(*number) : std::nullopt)
        p.*std::get<QString Parms::*>(key.slot) = QString::number(*v);
      break;
    case Rule::Text:
    case Rule::FsClouds:
      // FSClouds is kept as read only as a candidate. On writing, written_value replaces it with
      // the caller's fs_clouds.
      p.*std::get<QString Parms::*>(key.slot) = value;
      break;
    case Rule::Flag:
      // Only the exact, case-sensitive text False gives 0. So "false", "0" or an empty value all
      // give -1.
      p.*std::get<int16_t Parms::*>(key.slot) = value == QLatin1String("False") ? 0 : -1;
      break;
    case Rule::FlagText:
      // Same test as Flag. Any value other than exactly False is normalised to "True".
      p.*std::get<QString Parms::*>(key.slot) =
          value == QLatin1String("False") ? QStringLiteral("False") : QStringLiteral("True");
      break;
  }
}

// Chooses the text by slot rather than by rule. FSClouds comes from the caller, the three flag
// members are replaced by their text twins, and every other member is printed from its own type.
QString written_value(const Parms& p, const Key& key, const QString& fs_clouds) {
  if (key.rule == Rule::FsClouds) return fs_clouds;
  // The flags go out as their "True"/"False" twins, as they stand.
  if (key.slot == Slot(&Parms::Wind)) return p.WindText;
  if (key.slot == Slot(&Parms::ATCon)) return p.ATConText;
  if (key.slot == Slot(&Parms::AutoAct)) return p.AutoActText;
  return std::visit(
      [&p](auto member) -> QString {
        const auto& v = p.*member;
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, QString>) return v;
        else if constexpr (std::is_same_v<T, std::optional<int32_t>>) return v ? QString::number(*v) : QString();
        else return QString::number(v);
      },
      key.slot);
}

}  // namespace

// Each line is split at its first '=', so a value may itself contain '='. Names match
// case-sensitively. A later line with the same name overwrites an earlier one, and unknown names
// are skipped.
Parms parse_parms(const QStringList& lines) {
  Parms p;
  for (const QString& line : lines) {
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) continue;
    const QString name = line.left(eq);
    for (const Key& key : kKeys)
      if (name == QLatin1String(key.name)) read_value(p, key, line.mid(eq + 1));
  }
  // Runs once after every line has been applied, so it sees the final value of each key whatever
  // order the lines came in.
  p.set_twins();
  // For an optional member, one the file left unset becomes 0 here, so it is written back as a
  // number rather than empty. E2_WTH is not in this list.
  for (auto m : {&Parms::E2_TOP, &Parms::E2_LFT, &Parms::E2_HGT})
    if (!(p.*m)) p.*m = 0;
  return p;
}

// A missing file is not an error: the defaults come back and error is untouched. If read_lines
// fails, the lines become empty, so the result is again the defaults, with whatever read_lines put
// in error.
Parms read_parms(const ProgramFolder& folder, QString* error) {
  const QString path = folder.path(kParmsFile);
  if (text::missing(path)) return parse_parms({});
  return parse_parms(text::read_lines(path, error).value_or(QStringList()));
}

bool load_parms(ProgramState& state, const ProgramFolder& folder, QString* error) {
  QString why;
  state.parms = read_parms(folder, &why);
  // The writable flag rests only on why being empty. A missing file leaves it empty, so a new
  // folder is writable; a failed read that sets why makes later saves leave the file alone.
  state.parms_writable = why.isEmpty();
  if (error) *error = why;
  return state.parms_writable;
}

QString parms_error_text(const QString& error) {
  return QStringLiteral("The settings could not be read, so every setting starts from its default. The settings "
                        "file is left as it is until you save the settings in Settings.\n\n%1.")
      .arg(error);
}

// Emits one line per table entry in table order, so every key is written even when the file that
// was read lacked it.
QStringList parms_lines(const Parms& parms, const QString& fs_clouds) {
  QStringList lines;
  for (const Key& key : kKeys) lines.append(QLatin1String(key.name) + u'=' + written_value(parms, key, fs_clouds));
  return lines;
}

// Either failure returns before the file is touched. A lock held elsewhere gives Busy, and any
// other lock failure gives Failed. The slot hold and the lock both live until return, so they
// cover the write.
ParmsWrite write_parms(const Parms& parms, const QString& fs_clouds, const ProgramFolder& folder, FileSlot& slot,
                       QString* error) {
  const auto hold = slot.try_take();
  if (!hold) {
    if (error) *error = QStringLiteral("Another operation is using a file.");
    return ParmsWrite::Busy;
  }
  const SettingsLock lock(folder.dir());
  if (!lock.held()) {
    if (error) *error = lock.reason();
    return lock.busy() ? ParmsWrite::Busy : ParmsWrite::Failed;
  }
  return text::write_lines(folder.path(kParmsFile), parms_lines(parms, fs_clouds), error) ? ParmsWrite::Written
                                                                                           : ParmsWrite::Failed;
}

}  // namespace sv
