/* The panel's gauge interface: how the panel host (svpanel) and a gauge
 * library (svgps.gau) meet. Plain C, no Qt; docs/gauge-host-interface.md
 * explains every record. Fields that hold addresses are pointer-sized; the
 * others keep their widths in the simulator's 32-bit gauge interface, which
 * this one follows. */
#ifndef SV_GAUGE_HOST_ABI_H
#define SV_GAUGE_HOST_ABI_H

#include <stddef.h>
#include <stdint.h>

/* ---- Values ---------------------------------------------------------------- */

#define SV_GAUGE_MODULE_ID 0x13     /* SvGaugeLinkage.module_id */
#define SV_GAUGE_HEADER_VERSION 610 /* SvGaugeHeader.version */
#define SV_IMPORT_PANEL_SERVICES 0x0F
#define SV_GAUGE_FRAME_MS 55        /* the host runs update, generate and draw this often */

typedef struct SvSize {
  int32_t width;
  int32_t height;
} SvSize;

typedef struct SvPoint {
  int32_t x;
  int32_t y;
} SvPoint;

/* ---- Pictures ---------------------------------------------------------------- */

/* A picture the gauge carries: 8-bit palette indexes, rows top to bottom. A
 * palette colour of pure black (0x000000) is see-through where the element's
 * flags ask for it. */
typedef struct SvPicture {
  int32_t id;
  SvSize size;
  const uint32_t* palette; /* 256 colours, 0x00RRGGBB */
  const uint8_t* pixels;   /* width x height indexes */
} SvPicture;

/* What the gauge hands the host besides its records: its pictures by id and
 * its version. Exported as the function SV_GAUGE_RESOURCES_EXPORT. */
typedef struct SvGaugeResources {
  int32_t picture_count;
  const SvPicture* pictures;
  const char* version; /* file and product version */
  const char* product; /* product name */
} SvGaugeResources;
typedef const SvGaugeResources* (*SvGaugeResourcesFn)(void);
#define SV_GAUGE_RESOURCES_EXPORT "GaugeResources"

/* A picture once the host has loaded it for an element. The gauge reads only
 * `size`, the field after the first. */
typedef struct SvImage {
  int32_t picture_id;
  SvSize size;
  void* host; /* the host's own drawing of it */
} SvImage;

/* ---- Elements ---------------------------------------------------------------- */

enum SvElementKind {
  SV_ELEMENT_PICTURE = 0, /* a fixed picture */
  SV_ELEMENT_TEXT = 2,    /* a line of text in a box (SvTextElement) */
  SV_ELEMENT_SLIDER = 3,  /* a picture moved by its callbacks' offsets (SvSliderElement) */
  SV_ELEMENT_ICON = 4,    /* one of several pictures, chosen by the callback (SvIconElement) */
  SV_ELEMENT_MOVING = 5   /* a picture moved along its travel area (SvMovingElement) */
};

/* Flags of an element. */
#define SV_IMAGE_TRANSPARENT 0x1u  /* black pixels (text: the background) are not drawn */
#define SV_IMAGE_CLIPPED 0x2u      /* drawing stays inside the element's box or travel area */
#define SV_IMAGE_FRESH 0x4u        /* drawn anew at every frame (this host draws every frame) */
#define SV_IMAGE_HIDDEN 0x40000000u /* neither called nor drawn */

typedef struct SvElement SvElement;
typedef double (*SvElementCallback)(SvElement* element);

/* The part every element starts with. */
struct SvElement {
  int32_t kind;                 /* SvElementKind */
  int32_t picture_id;           /* -1: none */
  SvPoint position;             /* face pixels of the top-left corner */
  uint32_t flags;               /* SV_IMAGE_... */
  SvElementCallback callback;   /* NULL: none */
  SvElement* const* next;       /* the following elements, ended by a NULL entry; NULL: none */
  const struct SvGaugeHeader* gauge;
  /* Filled by the host. */
  SvImage* image;  /* the element's picture once installed, NULL before and for texts */
  double value;    /* the callback's last result */
};

/* Text drawing flags. */
#define SV_TEXT_SINGLE_LINE 0x20u

typedef struct SvTextElement {
  SvElement base;
  SvSize box;
  uint32_t colour;     /* text colour, 0x00BBGGRR */
  uint32_t background; /* 0x00BBGGRR */
  const char* font;    /* a family name; the host draws it monospaced */
  int32_t weight;
  int32_t charset;
  uint32_t draw_flags; /* SV_TEXT_... */
  int16_t max_length;  /* characters drawn at most */
  int16_t char_width;  /* pixels a character, set by the host at install */
  char* buffer;        /* the host's text buffer, set at install */
  int32_t capacity;    /* its bytes, the ending zero included */
} SvTextElement;

/* The picture sits at position + (horizontal value x scale_x, vertical value x scale_y). */
typedef struct SvSliderElement {
  SvElement base; /* base.callback gives the horizontal value */
  double scale_x;
  double scale_y;
  SvElementCallback callback_y; /* NULL: the vertical value stays 0 */
  double value_y;               /* filled by the host */
} SvSliderElement;

/* Image k of an icon is the picture base.picture_id + 3k; the callback's
 * value, rounded, chooses it (held to 0 .. image_count - 1). */
typedef struct SvIconElement {
  SvElement base;
  int32_t image_count;
} SvIconElement;

/* The travel area is the picture base.picture_id + 3, placed at the element's
 * position: the value `minimum` puts the picture at the area's top, `maximum`
 * at its bottom, in proportion between; values outside are held to the range. */
typedef struct SvMovingElement {
  SvElement base;
  double minimum;
  double maximum;
} SvMovingElement;

/* ---- Mouse ---------------------------------------------------------------- */

enum SvMouseKind {
  SV_MOUSE_END = 0,        /* ends the list */
  SV_MOUSE_REGION = 1,     /* begins a region; box relative to the enclosing one */
  SV_MOUSE_AREA = 2,       /* a click area, box relative to the current region */
  SV_MOUSE_REGION_END = 3  /* ends the current region */
};

#define SV_MOUSE_LEFT_PRESS 0x20000000u /* event: the left button goes down */
#define SV_CURSOR_NONE -1               /* keep the region's cursor */
#define SV_CURSOR_HAND 5

/* Called for an event the area's mask holds, with the point relative to the
 * area and the event; returns 1. */
typedef int32_t (*SvMouseRoutine)(SvPoint* point, uint32_t event);

typedef struct SvMouseRect {
  int32_t kind; /* SvMouseKind */
  int32_t x, y, width, height; /* a region of width 0 takes the size given at install */
  int32_t cursor;
  int32_t reserved1;
  uint32_t events; /* SV_MOUSE_... mask */
  int32_t reserved2;
  SvMouseRoutine routine;
  intptr_t reserved3;
} SvMouseRect;

/* ---- Gauge records ---------------------------------------------------------- */

typedef struct SvModuleVar {
  int32_t id;
  int32_t reserved;
  double value; /* set by the host */
  void* host;
} SvModuleVar;

typedef struct SvGaugeHeader {
  int32_t version;              /* SV_GAUGE_HEADER_VERSION */
  const char* name;
  SvElement* const* elements;   /* entry 0: the root element of the chain */
  void (*query)(void);
  void (*install)(int32_t arg);
  void (*initialize)(void);
  void (*update)(void);
  void (*generate)(int32_t arg);
  void (*draw)(void);
  void (*kill)(void);
  intptr_t reserved11;
  int32_t nominal_width;
  intptr_t reserved[9];
} SvGaugeHeader;

/* Exported as "Linkage" (and "_Linkage"). */
typedef struct SvGaugeLinkage {
  int32_t module_id; /* SV_GAUGE_MODULE_ID */
  void (*module_init)(void);
  void (*module_deinit)(void);
  intptr_t reserved[3];
  SvGaugeHeader* gauge;
} SvGaugeLinkage;

/* The host's services, at the places of the simulator's 32-bit services
 * table, where a gauge found a service by its byte offset: the entry at byte
 * offset 4n there is entry n here (offset 96 is entry 24). */
typedef struct SvPanelServices {
  void* reserved0[24];
  void (*element_query)(SvElement* root);                    /* 24 */
  void (*element_install)(SvElement* root, int32_t arg);     /* 25 */
  void (*element_initialize)(SvElement* root);               /* 26 */
  void (*element_update)(SvElement* root);                   /* 27: runs the callbacks */
  void (*element_generate)(SvElement* root, int32_t arg);    /* 28 */
  void (*element_plot)(SvElement* root);                     /* 29: draws the chain */
  void* reserved30;
  void (*element_kill)(SvElement* root);                                       /* 31 */
  void (*mouse_install)(SvMouseRect* list, SvGaugeHeader* gauge, SvSize* size); /* 32 */
  void (*mouse_register)(SvMouseRect* list, SvGaugeHeader* gauge);             /* 33 */
  void (*mouse_unregister)(SvMouseRect* list, SvGaugeHeader* gauge);           /* 34 */
  void* reserved35[3];
  void (*module_var_initialize)(SvModuleVar* var); /* 38 */
  void* reserved39;
  void (*module_var_lookup)(SvModuleVar* var); /* 40 */
} SvPanelServices;

/* Exported as "ImportTable" (and "_ImportTable"); the host fills `services`
 * before it calls any gauge routine. */
typedef struct SvImportTable {
  int32_t services_id; /* SV_IMPORT_PANEL_SERVICES */
  const SvPanelServices* services;
  int32_t end_id; /* 0 */
  const void* end;
} SvImportTable;

#ifdef __cplusplus
#define SV_ABI_ASSERT(cond, why) static_assert(cond, why)
#else
#define SV_ABI_ASSERT(cond, why) _Static_assert(cond, why)
#endif
#define SV_SERVICE_ENTRY(field) (offsetof(SvPanelServices, field) / sizeof(void*))
SV_ABI_ASSERT(SV_SERVICE_ENTRY(element_query) == 24, "element query is entry 24");
SV_ABI_ASSERT(SV_SERVICE_ENTRY(element_kill) == 31, "element kill is entry 31");
SV_ABI_ASSERT(SV_SERVICE_ENTRY(mouse_install) == 32, "mouse-list install is entry 32");
SV_ABI_ASSERT(SV_SERVICE_ENTRY(module_var_initialize) == 38, "module variable initialize is entry 38");
SV_ABI_ASSERT(SV_SERVICE_ENTRY(module_var_lookup) == 40, "module variable look-up is entry 40");
SV_ABI_ASSERT(offsetof(SvImage, size) == 4, "an image's size follows its first 32-bit field");
SV_ABI_ASSERT(offsetof(SvElement, kind) == 0, "every element starts with its kind");

#endif /* SV_GAUGE_HOST_ABI_H */
