/* The feed library libsvfeed.so: the main program's only way into the gauge
 * feed's shared memory area (layout in gauge/feed_block.h). Plain C calls. */
#ifndef SV_GAUGE_SVFEED_H
#define SV_GAUGE_SVFEED_H

#include <stdint.h>

#if defined(SV_FEED_BUILDING)
#define SV_FEED_API __attribute__((visibility("default")))
#else
#define SV_FEED_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Makes the area (or joins the one a running sender holds; one left by a
 * sender that was killed is replaced), zeroes it in place and then sets
 * FeedValid. 0 when the area could not be made; anything else when it is ready. */
SV_FEED_API int16_t SVstart(void);
/* Ends this program's feed: the last sender to stop removes the area, so the
 * gauge shows that no feed runs. The end of the process does the same. */
SV_FEED_API void SVstop(void);
/* Stores the value whole into slot 0..11; 0 (and nothing stored) for any
 * other slot or before a successful SVstart, else 1. */
SV_FEED_API int16_t SVputint(int32_t slot, int32_t value);
/* The slot's value (its low 16 bits); 0 for a slot outside 0..11 or no area. */
SV_FEED_API int16_t SVGetint(int32_t slot);
/* Line 1..4 gets the colour (0x00BBGGRR) and the text: at most `length`
 * characters, stopping at 79 or at the first zero; the rest of the field is
 * zeroed. 0 for any other line or no area, else 1. */
SV_FEED_API int16_t SVputstring(int32_t line, int32_t colour, int32_t length, const char* text);

#ifdef __cplusplus
}
#endif

#endif /* SV_GAUGE_SVFEED_H */
