/* The shared memory area between the feed library (main program side) and the
 * panel gauge (panel side). Plain C, no Qt: both sides include it. Offsets are
 * fixed by the assertions below; every slot and colour store is one aligned
 * 32-bit atomic store, and texts are copied byte by byte, so a reader never
 * tears a number and never reads past a text field. */
#ifndef SV_GAUGE_FEED_BLOCK_H
#define SV_GAUGE_FEED_BLOCK_H

#include <stddef.h>
#include <stdint.h>

#define SV_FEED_SLOTS 12
#define SV_FEED_LINES 4
#define SV_FEED_TEXT_BYTES 80
#define SV_FEED_TEXT_MAX 79
#define SV_FEED_AREA_BYTES 1336
/* The area's name, and the environment variable that renames it for both sides. */
#define SV_FEED_DEFAULT_NAME "/sv"
#define SV_FEED_NAME_VARIABLE "SKYVANE_FEED"

enum SvFeedSlot {
  SV_FeedValid = 0,     /* nonzero: the gauge shows its scales and pointers */
  SV_NextWpRequest = 1, /* 1: line 1 was clicked (gauge 0 -> 1, sender 1 -> 0) */
  SV_WxRequest = 2,     /* 1: line 4 was clicked */
  SV_CourseDev = 5,     /* whole degrees, positive: the waypoint lies to the right */
  SV_AltDev = 6,        /* steps of 22.988 ft, positive: above; read as 16 bits */
  SV_ColourSet = 7,     /* 0 green, 1 blue; read as 16 bits */
  SV_GaugeAlive = 11    /* 1 after every gauge update, 0 after the gauge is removed */
};

/* One text line: its colour laid out 0x00BBGGRR, then the text, zero-ended,
 * at most 79 characters, so byte 79 is always zero. */
typedef struct TextRecord {
  uint32_t colour;
  char text[SV_FEED_TEXT_BYTES];
} TextRecord;

typedef struct GaugeFeedBlock {
  int32_t slot_values[SV_FEED_SLOTS]; /* bytes 0-47 */
  uint8_t reserved[952];        /* bytes 48-999, never read or written */
  TextRecord lines[SV_FEED_LINES]; /* records 1-4 at bytes 1000, 1084, 1168, 1252 */
} GaugeFeedBlock;

#ifdef __cplusplus
#define SV_FEED_ASSERT(cond, why) static_assert(cond, why)
#else
#define SV_FEED_ASSERT(cond, why) _Static_assert(cond, why)
#endif
SV_FEED_ASSERT(sizeof(TextRecord) == 84, "a text record is 84 bytes");
SV_FEED_ASSERT(offsetof(TextRecord, text) == 4, "the text follows the colour");
SV_FEED_ASSERT(offsetof(GaugeFeedBlock, slot_values) == 0, "slot n is at byte 4n");
SV_FEED_ASSERT(offsetof(GaugeFeedBlock, lines) == 1000, "the first text record is at byte 1000");
SV_FEED_ASSERT(sizeof(GaugeFeedBlock) == SV_FEED_AREA_BYTES, "the area ends with the fourth record");
SV_FEED_ASSERT(offsetof(GaugeFeedBlock, lines) % 4 == 0 && sizeof(TextRecord) % 4 == 0,
               "colours stay 32-bit aligned");

static inline void sv_feed_store(int32_t* word, int32_t value) {
  __atomic_store_n(word, value, __ATOMIC_RELEASE);
}
static inline int32_t sv_feed_load(const int32_t* word) { return __atomic_load_n(word, __ATOMIC_ACQUIRE); }

static inline void sv_feed_set_slot(GaugeFeedBlock* block, int slot, int32_t value) {
  sv_feed_store(&block->slot_values[slot], value);
}
static inline int32_t sv_feed_slot(const GaugeFeedBlock* block, int slot) { return sv_feed_load(&block->slot_values[slot]); }
/* Slots read as 16 bits (AltDev, ColourSet): the low half, signed, so 65541 reads as 5. */
static inline int16_t sv_feed_slot16(const GaugeFeedBlock* block, int slot) {
  return (int16_t)(uint16_t)((uint32_t)sv_feed_slot(block, slot) & 0xFFFFu);
}

static inline void sv_feed_set_colour(TextRecord* record, uint32_t colour) {
  __atomic_store_n(&record->colour, colour, __ATOMIC_RELEASE);
}
static inline uint32_t sv_feed_colour(const TextRecord* record) {
  return __atomic_load_n(&record->colour, __ATOMIC_ACQUIRE);
}
static inline void sv_feed_put_byte(char* at, char c) { __atomic_store_n(at, c, __ATOMIC_RELAXED); }
static inline char sv_feed_byte(const char* at) { return __atomic_load_n(at, __ATOMIC_RELAXED); }

#endif /* SV_GAUGE_FEED_BLOCK_H */
