// Waiting for a quiet display.
#include "settle.h"

#include <gtk/gtk.h>

namespace gui_test {

namespace {
// A round seldom brings more than two or three more (a resize: configure, then expose). The
// bounds keep a source that is always ready (an idle that adds itself again, a timeout
// shorter than a round) from holding a test for ever; its work then simply goes on later.
constexpr int MAX_ROUNDS = 50;
constexpr int MAX_ITERATIONS = 10000;
} // namespace

void settle() {
    GdkDisplay* display = gdk_display_get_default();
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        for (int i = 0; i < MAX_ITERATIONS && gtk_events_pending(); ++i) {
            gtk_main_iteration_do(FALSE);
        }
        gdk_window_process_all_updates();
        gdk_display_sync(display);
        if (!gtk_events_pending()) {
            return;
        }
    }
}

} // namespace gui_test
