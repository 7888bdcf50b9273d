/*
 * Creates every picture button of the main window from the kPictures table and wires each release
 * to the action that actions() maps to the picture's name. Each action receives the released mouse
 * button, so some pictures do one thing on the left button and another on the right; the rest
 * ignore which button it was. Find and Next follow the waypoint search's enabled state. The
 * Settings, Help, Find FSC and Region windows are opened from here, with the main window as their
 * parent.
 */
#include "mainwin/ui/zaz_pictures.h"

#include "mainwin/picture_actions.h"
#include "mainwin/plan_commands.h"
#include "mainwin/program.h"
#include "mainwin/route_commands.h"
#include "mainwin/switch_toggles.h"
#include "mainwin/waypoint_search.h"
#include "mainwin/ui/findfsc_window.h"
#include "mainwin/ui/parm_maint_window.h"
#include "mainwin/ui/picture_button.h"
#include "mainwin/ui/zaz_help_window.h"
#include "planning/ui/region_window.h"
#include "shared/twips.h"
#include "weather/import_commands.h"

#include <QWidget>

namespace sv {

namespace {

struct Place {
  const char* name;
  const char* label;
  int left, top, width, height;  // twips
};

// Every picture button of the main window.
const Place kPictures[] = {
    // The route column.
    {"Picture25", "Add", 4920, 270, 600, 360},
    {"Picture16", "Insert", 4920, 690, 600, 360},
    {"Picture18", "Delete", 4920, 1110, 600, 360},
    {"Picture17", "Clear", 4920, 1530, 600, 360},
    {"Picture19", "Save", 4920, 1965, 600, 360},
    {"Picture20", "Send", 4920, 2400, 600, 360},
    // The row under the route lists, the search and the entry boxes.
    {"Picture12", "A/P Update", 5700, 2985, 840, 480},
    {"Picture13", "Auto Switch", 6675, 2985, 840, 480},
    {"Picture1", "Load", 7650, 2985, 600, 360},
    {"Picture30", "SD/SR", 8370, 2985, 600, 360},
    {"Picture22", "Find", 5055, 4260, 600, 360},
    {"Picture21", "Next", 5775, 4260, 600, 360},
    {"Picture24", "Altitude", 7065, 4290, 750, 360},
    {"Picture23", "Speed", 7065, 4785, 750, 360},
    // The instruments.
    {"Picture9", "GPS", 5760, 5400, 720, 360},
    {"Picture10", "EFIS", 6600, 5400, 720, 360},
    {"Picture11", "Map", 7440, 5400, 720, 360},
    // The weather and program grid.
    {"Picture14", "Send to FS98", 240, 4410, 840, 480},
    {"Picture15", "Use FSClouds", 1200, 4410, 840, 480},
    {"Picture26", "Load Region", 2160, 4410, 840, 480},
    {"Picture27", "Get METAR", 3120, 4410, 840, 480},
    {"Picture2", "Load METAR", 240, 4995, 840, 480},
    {"Picture3", "Update Weather", 1200, 4995, 840, 480},
    {"Picture4", "Use Last Weather", 2160, 4995, 840, 480},
    {"Picture6", "Weather Report", 3120, 4995, 840, 480},
    {"Picture7", "RorAzi", 240, 5595, 840, 480},
    {"Picture5", "Settings", 1200, 5595, 840, 480},
    {"Picture8", "Help", 2160, 5595, 840, 480},
    {"Picture28", "Exit", 3120, 5595, 840, 480},
};

}  // namespace

// The pictures are children of window, and ZazPictures is parented to it too, so all of them go
// away with the window.
ZazPictures::ZazPictures(Program& program, QWidget* window) : QObject(window), program_(program), window_(window) {
  const QHash<QString, Action> acts = actions();
  for (const Place& p : kPictures) {
    auto* picture = new PictureButton(QLatin1String(p.name), QLatin1String(p.label),
                                      px_rect(p.left, p.top, p.width, p.height), window);
    pictures_.insert(QLatin1String(p.name), picture);
    // The action map is built once, and each picture's connection takes the entry under its own
    // name.
    connect(picture, &PictureButton::released, this, acts.value(QLatin1String(p.name)));
  }
  connect(&program_.waypoint_search(), &WaypointSearch::enabledChanged, this, &ZazPictures::mirror_search);
  // Sets the starting state; the connection only follows later changes.
  mirror_search();
}

// Find and Next start disabled; the search box and the result box enable them.
void ZazPictures::mirror_search() {
  // Both names are in kPictures, so value() finds a picture here.
  pictures_.value(QStringLiteral("Picture22"))->setEnabled(program_.waypoint_search().find_picture_enabled());
  pictures_.value(QStringLiteral("Picture21"))->setEnabled(program_.waypoint_search().next_picture_enabled());
}

QHash<QString, ZazPictures::Action> ZazPictures::actions() {
  Context& ctx = program_.ctx();
  Hooks& hooks = ctx.hooks;
  WaypointSearch& search = program_.waypoint_search();
  // any adapts a no-argument action to the released signal, dropping which mouse button was used;
  // command goes further and binds a free function that takes the context.
  const auto any = [](std::function<void()> f) { return [f = std::move(f)](Qt::MouseButton) { f(); }; };
  const auto command = [&ctx, any](void (*f)(Context&)) { return any([&ctx, f] { f(ctx); }); };
  // Clear and Send use the button differently: Clear acts only on the left or the right button,
  // while Send treats every button except the right as a send.
  return {
      {QStringLiteral("Picture25"), command(add_point)},
      {QStringLiteral("Picture16"), command(insert_point)},
      {QStringLiteral("Picture18"), command(delete_row)},
      {QStringLiteral("Picture17"),
       [&ctx](Qt::MouseButton b) {
         // Left clears the whole route and right only the active point; any other button does
         // nothing.
         if (b == Qt::LeftButton) clear_route(ctx);
         else if (b == Qt::RightButton) clear_active_point(ctx);
       }},
      {QStringLiteral("Picture19"), any([&ctx] { save_plan(ctx); })},
      {QStringLiteral("Picture20"),
       [&ctx](Qt::MouseButton b) { b == Qt::RightButton ? direct_to(ctx) : send_route(ctx); }},
      {QStringLiteral("Picture12"), command(toggle_ap_update)},
      {QStringLiteral("Picture13"), command(toggle_auto_switch)},
      // In ProFlight mode the right button offers the outside planner's plans alone.
      {QStringLiteral("Picture1"),
       [&ctx](Qt::MouseButton b) { load_plan(ctx, b == Qt::RightButton && ctx.state.ProFlightMode == 1); }},
      {QStringLiteral("Picture30"), any([&hooks] { hooks.show_SidStar(); })},
      {QStringLiteral("Picture22"), any([&search] { search.Command21_Click(); })},
      {QStringLiteral("Picture21"),
       any([&search] {
         // The release is checked against next_enabled, a separate test from next_picture_enabled,
         // which only enables the picture.
         if (search.next_enabled()) search.Command22_Click();
       })},
      {QStringLiteral("Picture24"), command(set_altitude)},
      {QStringLiteral("Picture23"), command(set_speed)},
      {QStringLiteral("Picture9"), command(gps_picture)},
      {QStringLiteral("Picture10"), command(efis_picture)},
      {QStringLiteral("Picture11"), command(map_picture)},
      {QStringLiteral("Picture14"), command(toggle_weather_sending)},
      {QStringLiteral("Picture15"),
       any([this, &ctx] {
         // The Find FSC window opens only when toggle_fsclouds returns true.
         if (toggle_fsclouds(ctx)) show_findfsc();
       })},
      {QStringLiteral("Picture26"),
       any([this, &ctx] {
         // Modal; after "Load Waypoints Now" it stays alive, hidden, until its load timer has run.
         auto* db = new RegionWindow(ctx, window_);
         // It frees itself on close, so nothing here keeps or deletes the pointer once exec
         // returns.
         db->setAttribute(Qt::WA_DeleteOnClose);
         db->exec();
       })},
      {QStringLiteral("Picture27"), any([&hooks] { hooks.Command26(); })},
      {QStringLiteral("Picture2"), command(load_metar)},
      {QStringLiteral("Picture3"), any([&hooks] { hooks.Command3(); })},
      {QStringLiteral("Picture4"), any([&hooks] { hooks.Command5(); })},
      {QStringLiteral("Picture6"), any([&hooks] { hooks.show_ZAZReport(); })},
      {QStringLiteral("Picture7"), any([&hooks] { hooks.show_RORAZIERATE(); })},
      {QStringLiteral("Picture5"), any([this] { Command27_Click(); })},
      {QStringLiteral("Picture8"), any([this] { Command9_Click(); })},
      {QStringLiteral("Picture28"), any([this] { Command15_Click(); })},
  };
}

void ZazPictures::Command27_Click() {
  // One Settings window at a time: pressing again brings it forward.
  if (!settings_) settings_ = new ParmMaintWindow(program_.ctx(), window_);
  // show, raise and activateWindow bring a hidden or buried Settings window forward without making
  // it modal.
  settings_->show();
  settings_->raise();
  settings_->activateWindow();
}

// Each press opens a new help window, which deletes itself when closed.
void ZazPictures::Command9_Click() { (new ZazHelpWindow(program_.ctx(), window_))->show(); }

// Opens a new Find FSC window each time, parented to the main window.
void ZazPictures::show_findfsc() { (new FindfscWindow(program_.ctx(), window_))->show(); }

void ZazPictures::Command15_Click() {
  // The Get METAR window closes even when the exit is then declined.
  program_.ctx().hooks.close_getmet();
  window_->close();
}

}  // namespace sv
