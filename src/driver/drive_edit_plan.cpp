// svdrive edit-plan: the plan editor's logic run step by step, as its buttons
// would, then the rows and the plan weather it holds.
#include "driver/command_steps.h"
#include "driver/driver.h"
#include "driver/console_box.h"
#include "driver/driver_commands.h"
#include "mainwin/parms_file.h"
#include "mainwin/program.h"
#include "planning/plan_editor.h"
#include "platform/file_dialog.h"
#include "shared/num.h"

#include <functional>

namespace sv {

namespace {

// "Cld1Cmb:4/8,Cld1B:3000,..." into the builder's boxes; false on a name it does not know.
bool read_weather_boxes(const QString& text, WxBuilderForm& f) {
  for (const QString& pair : text.split(u',', Qt::SkipEmptyParts))
    if (!set_builder_box(f, pair.section(u':', 0, 0), pair.section(u':', 1))) return false;
  return true;
}

}  // namespace

int drive_edit_plan(Driven& d, const DriverArgs& args) {
  Context& ctx = d.program.ctx();
  ctx.state.parms = read_parms(ctx.folder);  // the weather boxes are read in the folder's units
  PlanEditor editor(ctx);
  const auto file = [&d, &ctx](const QString& arg) { d.files.answers = {resolve_file(ctx, arg)}; };
  const QHash<QString, std::function<void()>> plain{
      {"next", [&] { editor.find_next(); }},         {"add", [&] { editor.add(); }},
      {"insert", [&] { editor.insert(); }},          {"rep", [&] { editor.replace(); }},
      {"delete", [&] { editor.remove(); }},          {"clear", [&] { editor.clear(); }},
      {"modify-alt", [&] { editor.modify_alt(); }},  {"modify-speed", [&] { editor.modify_speed(); }},
      {"swap", [&] { editor.swap_ends(); }},         {"depart", [&] { editor.set_depart(); }},
      {"arrival", [&] { editor.set_arrival(); }},    {"auto", [&] { editor.auto_generate(); }}};
  const int errors_before = d.box.error_boxes();
  for (const QString& step : args.positional) {
    // A step that failed leaves the editor other than the command line meant
    // (a failed load keeps the plan it had, often none): the steps after it
    // are not run, so a save never writes that plan over the file.
    if (d.box.error_boxes() > errors_before) {
      d.out << "svdrive edit-plan: " << step << " and the steps after it were not run\n";
      break;
    }
    const QString name = step.section(u'=', 0, 0);
    const QString value = step.section(u'=', 1);
    if (plain.contains(step)) {
      plain.value(step)();
    } else if (name == u"find") {
      editor.set_text(PlanEditor::FWP, value);
      editor.find();
    } else if (name == u"alt") {
      editor.set_text(PlanEditor::AltHld, value);
    } else if (name == u"speed") {
      editor.set_text(PlanEditor::Speed, value);
    } else if (name == u"print") {
      print_editor_pdf(d.out, ctx, editor, value);
    } else if (name == u"wdst") {
      editor.set_text(PlanEditor::WDST, value);
    } else if (name == u"types") {
      editor.set_route_types(route_types_from(value));
    } else if (name == u"select") {
      editor.select_row(num::int_floor(num::val(value)));  // out of range: no row
    } else if (name == u"sid" || name == u"star") {
      file(value);
      editor.insert_sid_star(name == u"sid" ? SidStarKind::Sid : SidStarKind::Star);
    } else if (name == u"load") {
      file(value);
      editor.load();
    } else if (name == u"save") {
      file(value);
      editor.save();
    } else if (name == u"wx") {
      WxBuilderForm form;
      if (!read_weather_boxes(value, form)) {
        d.out << "svdrive edit-plan: unknown weather box in " << value << '\n';
        return 2;
      }
      editor.attach_weather(form);
    } else {
      d.out << "svdrive edit-plan: unknown step " << step << '\n';
      return 2;
    }
    if (name == u"find" || step == u"next") d.out << "found " << editor.text(PlanEditor::FWAYP) << '\n';
  }
  print_editor_plan(d.out, editor, ctx.state);
  return d.box.error_boxes() > 0 ? 1 : 0;
}

}  // namespace sv
