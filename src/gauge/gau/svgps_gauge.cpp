// The panel gauge "svgpsbig2": its exported records, its routines and the
// opening of the feed's shared area. The host calls the routines one at a
// time; the area, once mapped, stays mapped until its feed ends.
#include "gauge/feed/feed_area.h"
#include "gauge/gau/gauge_pictures.h"
#include "gauge/gau/gauge_state.h"

#define SV_EXPORT __attribute__((visibility("default")))

namespace sv::gauge {

namespace {

void gauge_query();
void gauge_install(int32_t arg);
void gauge_init();
void gauge_update();
void gauge_generate(int32_t arg);
void gauge_draw();
void gauge_kill();
void module_init() {}
void module_deinit() {}

SvModuleVar module_var{1, 0, 0.0, nullptr};
SvElement* const root_list[] = {root_element(), nullptr};

const SvGaugeResources resources{kPictureCount, kPictures, "1.0.0/000", "Skyvane Gauge"};

}  // namespace

SvGaugeHeader header{SV_GAUGE_HEADER_VERSION, "svgpsbig2", root_list, gauge_query, gauge_install, gauge_init,
                     gauge_update, gauge_generate, gauge_draw, gauge_kill, 0, 214, {}};

}  // namespace sv::gauge

extern "C" {
SV_EXPORT SvImportTable ImportTable{SV_IMPORT_PANEL_SERVICES, nullptr, 0, nullptr};
SV_EXPORT SvGaugeLinkage Linkage{SV_GAUGE_MODULE_ID, sv::gauge::module_init, sv::gauge::module_deinit, {0, 0, 0},
                                 &sv::gauge::header};
extern SvImportTable _ImportTable __attribute__((alias("ImportTable"), visibility("default")));
extern SvGaugeLinkage _Linkage __attribute__((alias("Linkage"), visibility("default")));
SV_EXPORT const SvGaugeResources* GaugeResources(void) { return &sv::gauge::resources; }
}

namespace sv::gauge {

namespace {

const SvPanelServices& host() { return *ImportTable.services; }

void gauge_query() { host().element_query(root_element()); }

void gauge_install(int32_t arg) {
  SvElement* root = root_element();
  host().element_install(root, arg);
  host().mouse_install(mouse_list(), &header, root->image ? &root->image->size : nullptr);
  host().mouse_register(mouse_list(), &header);
}

void gauge_init() {
  host().module_var_initialize(&module_var);
  host().element_initialize(root_element());
}

void gauge_update() {
  FeedView& feed = feed_view();
  sv::feed::Area area{feed.handle, feed.view};
  // A feed that has ended (its sender stopped, or was killed) is no feed: the
  // face shows none until a sender starts again.
  if (area && !sv::feed::fed(area)) sv::feed::close_area(area);
  if (!area) {
    // Until the main program's feed has made the area; a short or foreign area is left alone.
    area = sv::feed::open_existing(sv::feed::area_name(), true);
    if (area && !sv::feed::fed(area)) sv::feed::close_area(area);
  }
  feed.handle = area.fd;
  feed.view = area.block;
  const bool valid = feed.view && sv_feed_slot(feed.view, SV_FeedValid) != 0;
  for (int i = 0; i < kScalesAndPointers; ++i) {
    SvElement* e = scales_and_pointers(i);
    e->flags = valid ? e->flags & ~SV_IMAGE_HIDDEN : e->flags | SV_IMAGE_HIDDEN;
  }
  host().module_var_lookup(&module_var);
  host().element_update(root_element());
  if (feed.handle >= 0 && feed.view) sv_feed_set_slot(feed.view, SV_GaugeAlive, 1);
}

void gauge_generate(int32_t arg) { host().element_generate(root_element(), arg); }

void gauge_draw() { host().element_plot(root_element()); }

void gauge_kill() {
  host().mouse_unregister(mouse_list(), &header);
  host().element_kill(root_element());
  const FeedView& feed = feed_view();
  if (feed.handle >= 0 && feed.view) sv_feed_set_slot(feed.view, SV_GaugeAlive, 0);
}

}  // namespace

}  // namespace sv::gauge
