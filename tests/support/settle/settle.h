// Waiting for a quiet display without a fixed sleep: what the GUI tests and the response
// benchmarks do after they drive a widget and before they read the screen.
#pragma once

namespace gui_test {

// Lets GTK and the X server finish everything pending: events and idle work (relayout,
// signals), window repaints (gdk_window_process_all_updates), then a round trip to the
// server (gdk_display_sync), after which every request has been carried out and every event
// the server sent back (configure, map, expose) has arrived; again, until a round ends with
// nothing pending. A resize or a queued redraw is on the screen when it returns.
void settle();

} // namespace gui_test
