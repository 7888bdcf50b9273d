/*
 * Hosts one gauge library: it hands the gauge a service table, runs the gauge's create, frame and
 * kill routines, and keeps a LoadedElement for each element installed. The services are plain
 * function pointers with no host argument, so each routine call is wrapped in a Calling object
 * that points g_current at this host. The chain built on install is what update, plot and kill
 * walk, and the gauge's mouse list is what press and cursor_at search.
 */
#include "gauge/host/panel_host.h"

#include "platform/fonts/shipped_fonts.h"

#include <QSet>

#include <functional>

namespace sv {

namespace {

constexpr int kLongestChain = 1000;
constexpr int kLongestMouseList = 1000;

PanelHost* g_current = nullptr;  // the host whose gauge routine is running

}  // namespace

// Marks the host as the one the gauge's service calls reach while a routine runs.
class PanelHost::Calling {
 public:
  // Saves the previous host and restores it on leaving, so a nested call leaves g_current as it
  // found it.
  explicit Calling(PanelHost* host) : previous_(g_current) { g_current = host; }
  ~Calling() { g_current = previous_; }

 private:
  PanelHost* previous_;
};

// Each service beside its entry in the table; the reserved entries stay null.
struct PanelHost::Services {
  // Captureless lambdas convert to the table's function pointers; query, initialize, generate and
  // variable look-up do nothing here, and of the element routines only install uses the root.
  static constexpr SvPanelServices kTable{
      .reserved0 = {},
      .element_query = [](SvElement*) {},
      .element_install = [](SvElement* root, int32_t) { g_current->install_chain(root); },
      .element_initialize = [](SvElement*) {},
      .element_update = [](SvElement*) { g_current->update_chain(); },
      .element_generate = [](SvElement*, int32_t) {},
      .element_plot = [](SvElement*) { g_current->plot_chain(); },
      .reserved30 = nullptr,
      .element_kill = [](SvElement*) { g_current->kill_chain(); },
      .mouse_install =
          [](SvMouseRect* list, SvGaugeHeader*, SvSize* size) {
            g_current->mouse_ = list;
            if (size && size->width > 0 && size->height > 0) g_current->face_ = QSize(size->width, size->height);
          },
      .mouse_register = [](SvMouseRect*, SvGaugeHeader*) { g_current->mouse_registered_ = true; },
      .mouse_unregister = [](SvMouseRect*, SvGaugeHeader*) { g_current->mouse_registered_ = false; },
      .reserved35 = {},
      .module_var_initialize =
          [](SvModuleVar* var) {
            if (var) var->value = 0.0;
          },
      .reserved39 = nullptr,
      .module_var_lookup = [](SvModuleVar*) {},
  };
};

std::unique_ptr<PanelHost> PanelHost::open(const QString& path, QString* error, Options options) {
  std::unique_ptr<GaugeLibrary> library = GaugeLibrary::open(path, error);
  if (!library) return nullptr;
  return std::unique_ptr<PanelHost>(new PanelHost(std::move(library), options));
}

PanelHost::PanelHost(std::unique_ptr<GaugeLibrary> library, Options options)
    : library_(std::move(library)), options_(options) {
  // Held to at least one byte so a text buffer can always take its ending zero.
  options_.text_capacity = std::max(options_.text_capacity, 1);
  // Set before any gauge routine runs, since the gauge finds every service through this pointer.
  library_->imports().services = &Services::kTable;
  if (options_.paint) {
    font_ = fixed_font(30);
  }
}

// Runs the gauge's kill while library_ is still loaded, since members are destroyed only after
// this body.
PanelHost::~PanelHost() { kill(); }

void PanelHost::create() {
  if (alive_) return;
  Calling calling(this);
  SvGaugeHeader& gauge = library_->gauge();
  gauge.query();
  gauge.install(0);
  gauge.initialize();
  alive_ = true;
}

void PanelHost::frame() {
  if (!alive_) return;
  Calling calling(this);
  SvGaugeHeader& gauge = library_->gauge();
  gauge.update();
  gauge.generate(0);
  gauge.draw();
}

void PanelHost::kill() {
  if (!alive_) return;
  Calling calling(this);
  library_->gauge().kill();
  alive_ = false;
}

void PanelHost::install_chain(SvElement* root) {
  chain_.clear();
  // Depth first through each element's list of following elements; an element met twice is drawn once.
  QSet<SvElement*> seen;
  std::function<void(SvElement*)> visit = [&](SvElement* e) {
    // Null entries, repeats and anything past 1000 elements are skipped, which also ends cycles in
    // the next lists.
    if (!e || seen.contains(e) || seen.size() >= kLongestChain) return;
    seen.insert(e);
    auto le = std::make_unique<LoadedElement>();
    le->element = e;
    // Numbers follow this depth-first order: the root is 1, its first follower 2, and that
    // follower's own followers come before the root's second.
    le->number = static_cast<int>(chain_.size()) + 1;
    load_element(*le);
    chain_.push_back(std::move(le));
    for (SvElement* const* next = e->next; next && *next; ++next) visit(*next);
  };
  visit(root);
}

void PanelHost::load_element(LoadedElement& le) {
  SvElement* e = le.element;
  const bool transparent = (e->flags & SV_IMAGE_TRANSPARENT) != 0;
  if (e->kind == SV_ELEMENT_TEXT) {
    auto* t = reinterpret_cast<SvTextElement*>(e);
    le.buffer.assign(static_cast<std::size_t>(options_.text_capacity), '\0');
    t->buffer = le.buffer.data();
    t->capacity = options_.text_capacity;
    t->char_width = kCharWidth;
    return;
  }
  // An icon loads 1 to 16 images at ids three apart: picture 10 with 3 images loads 10, 13 and 16.
  const int count = e->kind == SV_ELEMENT_ICON
                        ? std::clamp(reinterpret_cast<SvIconElement*>(e)->image_count, 1, 16)
                        : 1;
  for (int k = 0; k < count; ++k) le.images.push_back(picture(e->picture_id + 3 * k, transparent));
  if (e->kind == SV_ELEMENT_MOVING) le.area = picture(e->picture_id + 3, false);
  // When the first picture is missing, element->image stays unset, so the gauge sees no installed
  // picture.
  if (le.images.front().isNull()) return;
  le.record.picture_id = e->picture_id;
  le.record.size = SvSize{le.images.front().width(), le.images.front().height()};
  e->image = &le.record;
}

QImage PanelHost::picture(int id, bool transparent) {
  const SvPicture* p = library_->picture(id);
  if (!p) return {};
  QImage indexed(p->pixels, p->size.width, p->size.height, p->size.width, QImage::Format_Indexed8);
  QList<QRgb> colours(256);
  for (int i = 0; i < 256; ++i) {
    const QRgb rgb = p->palette[i] & 0xFFFFFFu;
    // The palette's top byte is dropped; black turns fully see-through only when asked, every
    // other colour is opaque.
    colours[i] = transparent && rgb == 0 ? qRgba(0, 0, 0, 0) : (0xFF000000u | rgb);
  }
  indexed.setColorTable(colours);
  return indexed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void PanelHost::update_chain() {
  for (const auto& le : chain_) {
    SvElement* e = le->element;
    if (le->hidden()) continue;
    if (e->callback) e->value = e->callback(e);
    if (e->kind == SV_ELEMENT_SLIDER) {
      auto* s = reinterpret_cast<SvSliderElement*>(e);
      if (s->callback_y) s->value_y = s->callback_y(e);
    }
  }
}

void PanelHost::kill_chain() {
  for (const auto& le : chain_) {
    SvElement* e = le->element;
    // The records and buffers the gauge points at belong to chain_, so the pointers are cleared
    // before chain_ frees them.
    e->image = nullptr;
    if (e->kind == SV_ELEMENT_TEXT) {
      auto* t = reinterpret_cast<SvTextElement*>(e);
      t->buffer = nullptr;
      t->capacity = 0;
    }
  }
  chain_.clear();
}

template <typename F>
void PanelHost::walk_mouse(F&& area) const {
  if (!mouse_ || !mouse_registered_) return;
  QList<QPoint> regions;  // top-left corners of the open regions, innermost last
  for (int i = 0; i < kLongestMouseList; ++i) {
    const SvMouseRect& r = mouse_[i];
    // The origin is taken before this entry is handled, so a region's own x, y are relative to the
    // enclosing region: region (10,10) then area (5,5) puts the area at (15,15).
    const QPoint origin = regions.isEmpty() ? QPoint() : regions.last();
    if (r.kind == SV_MOUSE_END) return;
    if (r.kind == SV_MOUSE_REGION) regions.append(origin + QPoint(r.x, r.y));
    if (r.kind == SV_MOUSE_REGION_END && !regions.isEmpty()) regions.removeLast();
    if (r.kind == SV_MOUSE_AREA) area(r, QRect(origin + QPoint(r.x, r.y), QSize(r.width, r.height)));
  }
}

bool PanelHost::press(QPoint at) {
  if (!alive_) return false;
  bool taken = false;
  Calling calling(this);
  walk_mouse([&](const SvMouseRect& r, const QRect& box) {
    // Every area that holds the point and asks for a left press gets the call, not only the first.
    if (!box.contains(at) || !(r.events & SV_MOUSE_LEFT_PRESS) || !r.routine) return;
    SvPoint point{at.x() - box.x(), at.y() - box.y()};
    r.routine(&point, SV_MOUSE_LEFT_PRESS);
    taken = true;
  });
  return taken;
}

int PanelHost::cursor_at(QPoint at) const {
  int cursor = SV_CURSOR_NONE;
  walk_mouse([&](const SvMouseRect& r, const QRect& box) {
    if (box.contains(at) && r.cursor != SV_CURSOR_NONE) cursor = r.cursor;
  });
  return cursor;
}

}  // namespace sv
