// Answers the dialogs of the program under test as a person would, and records what each
// dialog showed. While a DialogScript lives, a timeout looks every 10 ms for a visible
// message dialog, file chooser or print dialog that has not been answered yet, records it and
// answers it with the next scripted answer. A dialog that finds the script empty fails the test and
// is closed, so that no test can hang on it; so does a file chooser that does not take the scripted
// file or stays open after it.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace gui_test {

struct DialogButton {
    std::string label; // the stock id for stock buttons ("gtk-ok")
    int response;
    bool operator==(const DialogButton&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const DialogButton& button) {
    return out << button.label << "=" << button.response;
}

struct DialogSeen {
    bool is_chooser = false;
    bool is_print_dialog = false;            // GTK's print dialog (GtkPrintUnixDialog)
    GtkMessageType type = GTK_MESSAGE_OTHER; // message dialogs
    std::string text;                        // message dialogs: the primary text
    std::string title;                       // the window title
    std::vector<DialogButton> buttons;       // in the order shown
    GtkWindow* parent = nullptr;
    bool destroy_with_parent = false;
    GtkWindowPosition position = GTK_WIN_POS_NONE;
    bool has_icon = false;
    // File choosers only:
    GtkFileChooserAction action = GTK_FILE_CHOOSER_ACTION_OPEN;
    std::string current_folder;
    std::vector<std::string> filter_names;
    std::string active_filter;
    bool overwrite_confirmation = false;
};

class DialogScript {
  public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // The next dialog gets this response (message dialogs, or a chooser to cancel).
    DialogScript& answer(int response);
    // The same, once first has run while the dialog is open (for what must happen under a
    // dialog, such as a key pressed in the main window).
    DialogScript& answer(int response, std::function<void()> first);
    // The next dialog is a file chooser: the file name is set (a chooser that opens files
    // selects the file in its folder) and OK is pressed. A chooser that does not take the
    // name, or stays open after OK, fails the test and is cancelled.
    // Dialogs the chooser opens itself (an error, GTK's overwrite question) take the answers
    // that follow, like any other dialog.
    DialogScript& choose_file(const std::string& path);
    // The same with the chooser's filter of that name chosen first, as a person picks it from
    // the list of types; a chooser without such a filter fails the test and is cancelled.
    DialogScript& choose_file(const std::string& path, const std::string& filter);

    const std::vector<DialogSeen>& seen() const { return seen_; }
    // The texts of the message dialogs seen, in order.
    std::vector<std::string> texts() const;
    bool all_answered() const { return next_ == answers_.size(); }

  private:
    struct Answer {
        int response;
        std::string path;   // set: choose this file
        std::string filter; // set: with this filter
        std::function<void()> first;
    };
    static gboolean on_tick(gpointer self);
    void look_for_dialogs();
    void handle(GtkWidget* dialog);
    void record_and_answer(GtkWidget* dialog);
    // gtk_dialog_response, counted: a dialog that opens from inside a response (a nested
    // main loop) is still answered, but the chooser is not stepped meanwhile.
    void respond(GtkWidget* dialog, int response);

    // A file chooser works in the background: it loads its folder, and it checks a typed
    // name before it lets OK through (and may swallow an OK meanwhile). So it is recorded
    // once it shows its folder and is idle (a folder set while it still loads the first is
    // lost), then given the scripted folder and name; OK is pressed once it holds the
    // scripted file, and again (a bounded number of times) while it stays open and idle.
    // Each step waits for what the chooser shows, bounded in time; where it ends up
    // elsewhere, a bound runs out, or it answers with a dialog of its own and stays open,
    // the test fails and the chooser is cancelled, never confirmed.
    enum class ChooserStep { none, to_record, to_take_path, pressed };
    void step_chooser();
    void track_chooser(GtkWidget* chooser);
    void forget_chooser();
    void give_up_chooser(const std::string& why);
    void press_ok();
    static void on_chooser_response(GtkDialog* dialog, int response, gpointer self);
    GtkWidget* chooser_ = nullptr; // weak: null once the chooser is gone
    gulong chooser_response_handler_ = 0;
    std::string chooser_path_;
    std::string chooser_folder_before_; // its folder when it was given the path
    ChooserStep chooser_step_ = ChooserStep::none;
    gint64 chooser_bound_ = 0; // monotonic time when the current step has failed
    gint64 chooser_due_ = 0;   // the earliest monotonic time for another OK
    int ok_presses_ = 0;
    bool chooser_responded_ = false;     // a response got through: the chooser is done
    bool chooser_opened_dialog_ = false; // a dialog of the chooser's own was answered

    std::vector<Answer> answers_;
    size_t next_ = 0;
    std::vector<DialogSeen> seen_;
    guint timeout_id_ = 0;
    int responding_ = 0;
};

// Clicks a button that must bring up no dialog, and lets the display settle.
void click_quietly(GtkWidget* button);

// "Speichern" into a new file through the file chooser, and nothing but the chooser.
void save_through_chooser(const std::string& path);

} // namespace gui_test
