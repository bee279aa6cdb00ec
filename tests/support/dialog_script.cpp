// Scripted answers to the dialogs of the program under test.
#include "dialog_script.h"

#include <gtest/gtest.h>

#include "settle.h"
#include "shell/gtk/calculator_shell.h"

namespace gui_test {

namespace {
constexpr const char* HANDLED_KEY = "gui-test-handled";

constexpr guint TICK_MS = 10;
// How long a chooser may take to show its first folder, to move to the scripted folder and
// hold the file, and to check it after OK; only a chooser that fails is held that long
// (valgrind is slow).
constexpr gint64 CHOOSER_BOUND_US = 10 * G_USEC_PER_SEC;
// OK is pressed at most this often on a chooser that stays open and idle, each time at least
// twice as long after the one before.
constexpr int MAX_OK_PRESSES = 4;
constexpr gint64 FIRST_OK_WAIT_US = 100 * 1000;

std::string text_property(GObject* object, const char* name) {
    gchar* value = nullptr;
    g_object_get(object, name, &value, nullptr);
    std::string text = value != nullptr ? value : "";
    g_free(value);
    return text;
}

std::string taken(gchar* owned) {
    std::string text = owned != nullptr ? owned : "";
    g_free(owned);
    return text;
}

std::string folder_of(GtkWidget* chooser) {
    return taken(gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(chooser)));
}

// Chooses the filter of that name; false when the chooser has none.
bool choose_filter(GtkFileChooser* chooser, const std::string& name) {
    GSList* filters = gtk_file_chooser_list_filters(chooser);
    bool found = false;
    for (GSList* f = filters; f != nullptr && !found; f = f->next) {
        const gchar* filter_name = gtk_file_filter_get_name(GTK_FILE_FILTER(f->data));
        if (filter_name != nullptr && name == filter_name) {
            gtk_file_chooser_set_filter(chooser, GTK_FILE_FILTER(f->data));
            found = true;
        }
    }
    g_slist_free(filters);
    return found;
}

// GTK's chooser shows the busy cursor while it checks a name or a folder in the background,
// and once it accepts a name it presses its own OK button, which responds at the end of the
// button's press (a timeout). Meanwhile it must be neither pressed again nor given up. A
// button pressed that way holds GTK's grab from the press until it clicks, so the grab tells
// that the press is under way.
bool chooser_busy(GtkWidget* chooser) {
    GdkWindow* window = gtk_widget_get_window(chooser);
    if (window != nullptr && gdk_window_get_cursor(window) != nullptr) {
        return true;
    }
    bool pressing = false;
    GList* buttons =
        gtk_container_get_children(GTK_CONTAINER(gtk_dialog_get_action_area(GTK_DIALOG(chooser))));
    for (GList* item = buttons; item != nullptr; item = item->next) {
        pressing =
            pressing || (GTK_IS_BUTTON(item->data) && gtk_widget_has_grab(GTK_WIDGET(item->data)));
    }
    g_list_free(buttons);
    return pressing;
}
// GTK's print dialog, told by its type: its header belongs to gtk+-unix-print-2.0, which the
// tests need for nothing else.
bool is_print_dialog(GtkWidget* window) {
    const GType type = g_type_from_name("GtkPrintUnixDialog");
    return type != 0 && g_type_is_a(G_OBJECT_TYPE(window), type);
}
} // namespace

DialogScript::DialogScript() {
    // A dialog may open inside a response given from a tick (a nested main loop): the tick
    // must run in there too.
    GSource* source = g_timeout_source_new(TICK_MS);
    g_source_set_can_recurse(source, TRUE);
    g_source_set_callback(source, &DialogScript::on_tick, this, nullptr);
    timeout_id_ = g_source_attach(source, nullptr);
    g_source_unref(source);
}

DialogScript::~DialogScript() {
    g_source_remove(timeout_id_);
    forget_chooser();
}

DialogScript& DialogScript::answer(int response) {
    answers_.push_back({response, "", "", {}});
    return *this;
}

DialogScript& DialogScript::answer(int response, std::function<void()> first) {
    answers_.push_back({response, "", "", std::move(first)});
    return *this;
}

DialogScript& DialogScript::choose_file(const std::string& path) {
    answers_.push_back({GTK_RESPONSE_OK, path, "", {}});
    return *this;
}

DialogScript& DialogScript::choose_file(const std::string& path, const std::string& filter) {
    answers_.push_back({GTK_RESPONSE_OK, path, filter, {}});
    return *this;
}

std::vector<std::string> DialogScript::texts() const {
    std::vector<std::string> found;
    for (const DialogSeen& dialog : seen_) {
        if (!dialog.is_chooser && !dialog.is_print_dialog) {
            found.push_back(dialog.text);
        }
    }
    return found;
}

gboolean DialogScript::on_tick(gpointer self) {
    static_cast<DialogScript*>(self)->look_for_dialogs();
    return TRUE;
}

void DialogScript::respond(GtkWidget* dialog, int response) {
    ++responding_;
    gtk_dialog_response(GTK_DIALOG(dialog), response);
    --responding_;
}

// Every new dialog is answered, also while a chooser is tracked: a chooser's own dialogs
// (an error, GTK's overwrite question) are modal and the chooser waits for them. The chooser
// is only stepped while no other dialog is open.
void DialogScript::look_for_dialogs() {
    bool other_dialog_open = false;
    GtkWidget* unanswered = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item != nullptr; item = item->next) {
        GtkWidget* window = GTK_WIDGET(item->data);
        if (window == chooser_ || !GTK_IS_DIALOG(window) || !gtk_widget_get_visible(window)) {
            continue;
        }
        other_dialog_open = true;
        if (unanswered == nullptr && g_object_get_data(G_OBJECT(window), HANDLED_KEY) == nullptr &&
            (GTK_IS_MESSAGE_DIALOG(window) || GTK_IS_FILE_CHOOSER_DIALOG(window) ||
             is_print_dialog(window))) {
            unanswered = window;
        }
    }
    g_list_free(toplevels);
    if (unanswered != nullptr) {
        handle(unanswered); // one dialog per tick: answering it may open the next
    } else if (chooser_step_ != ChooserStep::none && !other_dialog_open && responding_ == 0) {
        step_chooser();
    }
}

void DialogScript::handle(GtkWidget* dialog) {
    g_object_set_data(G_OBJECT(dialog), HANDLED_KEY, GINT_TO_POINTER(1));
    if (GTK_IS_FILE_CHOOSER_DIALOG(dialog)) {
        if (chooser_ != nullptr) {
            ADD_FAILURE() << "A second file chooser opened while one was open: closed";
            respond(dialog, GTK_RESPONSE_DELETE_EVENT);
            return;
        }
        track_chooser(dialog);
        return;
    }
    if (chooser_ != nullptr &&
        gtk_window_get_transient_for(GTK_WINDOW(dialog)) == GTK_WINDOW(chooser_)) {
        chooser_opened_dialog_ = true;
    }
    record_and_answer(dialog);
}

void DialogScript::track_chooser(GtkWidget* chooser) {
    chooser_ = chooser;
    g_object_add_weak_pointer(G_OBJECT(chooser_), reinterpret_cast<gpointer*>(&chooser_));
    // Connected after gtk_dialog_run's own handler, and behind the chooser's handler that
    // stops an OK it does not accept: it sees only the response that ends the chooser.
    chooser_response_handler_ = g_signal_connect(
        chooser_, "response", G_CALLBACK(&DialogScript::on_chooser_response), this);
    chooser_step_ = ChooserStep::to_record;
    chooser_bound_ = g_get_monotonic_time() + CHOOSER_BOUND_US;
    chooser_responded_ = false;
    chooser_opened_dialog_ = false;
    ok_presses_ = 0;
}

void DialogScript::on_chooser_response(GtkDialog*, int, gpointer self) {
    static_cast<DialogScript*>(self)->chooser_responded_ = true;
}

void DialogScript::forget_chooser() {
    if (chooser_ != nullptr) {
        g_signal_handler_disconnect(chooser_, chooser_response_handler_);
        g_object_remove_weak_pointer(G_OBJECT(chooser_), reinterpret_cast<gpointer*>(&chooser_));
    }
    chooser_ = nullptr;
    chooser_response_handler_ = 0;
    chooser_step_ = ChooserStep::none;
}

// Fails the test and cancels the chooser: a report must never go to another file than the
// scripted one, and the chooser must not be left open.
void DialogScript::give_up_chooser(const std::string& why) {
    ADD_FAILURE() << "The file chooser " << why << ": pressed Cancel";
    GtkWidget* chooser = chooser_;
    forget_chooser();
    respond(chooser, GTK_RESPONSE_CANCEL);
}

void DialogScript::press_ok() {
    ++ok_presses_;
    chooser_step_ = ChooserStep::pressed;
    const gint64 now = g_get_monotonic_time();
    chooser_due_ = now + (FIRST_OK_WAIT_US << (ok_presses_ - 1));
    chooser_bound_ = now + CHOOSER_BOUND_US;
    chooser_opened_dialog_ = false;
    respond(chooser_, GTK_RESPONSE_OK);
}

void DialogScript::step_chooser() {
    if (chooser_ == nullptr || !gtk_widget_get_visible(chooser_) || chooser_responded_) {
        forget_chooser();
        return;
    }
    const gint64 now = g_get_monotonic_time();
    switch (chooser_step_) {
    case ChooserStep::to_record:
        if ((!folder_of(chooser_).empty() && !chooser_busy(chooser_)) || now >= chooser_bound_) {
            record_and_answer(chooser_);
        }
        return;
    case ChooserStep::to_take_path: {
        const std::string shown = taken(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser_)));
        if (shown == chooser_path_) {
            press_ok();
            return;
        }
        // A folder that cannot be entered leaves the chooser in another one (the nearest
        // that exists), or makes it say so in a dialog of its own.
        const std::string folder = folder_of(chooser_);
        const std::string wanted = taken(g_path_get_dirname(chooser_path_.c_str()));
        if ((folder != chooser_folder_before_ && folder != wanted) || chooser_opened_dialog_ ||
            now >= chooser_bound_) {
            give_up_chooser("did not take " + chooser_path_ + " (it shows '" + shown + "' in " +
                            folder + ")");
        }
        return;
    }
    case ChooserStep::pressed:
        if (chooser_busy(chooser_)) {
            if (now >= chooser_bound_) {
                give_up_chooser("was still busy with " + chooser_path_ + " after OK");
            }
        } else if (chooser_opened_dialog_) {
            give_up_chooser("refused " + chooser_path_ +
                            " with a dialog of its own and stayed open");
        } else if (now < chooser_due_) {
            return;
        } else if (ok_presses_ >= MAX_OK_PRESSES) {
            give_up_chooser("stayed open after " + std::to_string(ok_presses_) +
                            " presses of OK on " + chooser_path_);
        } else {
            press_ok();
        }
        return;
    case ChooserStep::none:
        return;
    }
}

void DialogScript::record_and_answer(GtkWidget* dialog) {
    DialogSeen seen;
    GtkWindow* window = GTK_WINDOW(dialog);
    seen.title = gtk_window_get_title(window) != nullptr ? gtk_window_get_title(window) : "";
    seen.parent = gtk_window_get_transient_for(window);
    seen.destroy_with_parent = gtk_window_get_destroy_with_parent(window);
    g_object_get(dialog, "window-position", &seen.position, nullptr);
    seen.has_icon = gtk_window_get_icon(window) != nullptr;

    GList* children =
        gtk_container_get_children(GTK_CONTAINER(gtk_dialog_get_action_area(GTK_DIALOG(dialog))));
    for (GList* child = children; child != nullptr; child = child->next) {
        GtkWidget* button = GTK_WIDGET(child->data);
        if (GTK_IS_BUTTON(button)) {
            const gchar* label = gtk_button_get_label(GTK_BUTTON(button));
            // The action area lists its buttons last added first.
            seen.buttons.insert(seen.buttons.begin(),
                                {label != nullptr ? label : "",
                                 gtk_dialog_get_response_for_widget(GTK_DIALOG(dialog), button)});
        }
    }
    g_list_free(children);

    if (GTK_IS_FILE_CHOOSER_DIALOG(dialog)) {
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        seen.is_chooser = true;
        seen.action = gtk_file_chooser_get_action(chooser);
        gchar* folder = gtk_file_chooser_get_current_folder(chooser);
        seen.current_folder = folder != nullptr ? folder : "";
        g_free(folder);
        GSList* filters = gtk_file_chooser_list_filters(chooser);
        for (GSList* f = filters; f != nullptr; f = f->next) {
            const gchar* name = gtk_file_filter_get_name(GTK_FILE_FILTER(f->data));
            seen.filter_names.push_back(name != nullptr ? name : "");
        }
        g_slist_free(filters);
        GtkFileFilter* active = gtk_file_chooser_get_filter(chooser);
        if (active != nullptr && gtk_file_filter_get_name(active) != nullptr) {
            seen.active_filter = gtk_file_filter_get_name(active);
        }
        seen.overwrite_confirmation = gtk_file_chooser_get_do_overwrite_confirmation(chooser);
    } else if (is_print_dialog(dialog)) {
        seen.is_print_dialog = true;
    } else {
        g_object_get(dialog, "message-type", &seen.type, nullptr);
        seen.text = text_property(G_OBJECT(dialog), "text");
    }
    seen_.push_back(seen);

    if (next_ >= answers_.size()) {
        ADD_FAILURE() << "A dialog appeared that the test did not expect: \""
                      << (seen.is_chooser || seen.is_print_dialog ? seen.title : seen.text) << "\"";
        if (seen.is_chooser) {
            forget_chooser();
        }
        respond(dialog, GTK_RESPONSE_DELETE_EVENT);
        return;
    }
    const Answer answer = answers_[next_++]; // a copy: first may add answers
    if (!answer.path.empty()) {
        if (!seen.is_chooser) {
            ADD_FAILURE() << "Expected the file chooser, saw \"" << seen.text << "\"";
            respond(dialog, GTK_RESPONSE_DELETE_EVENT);
            return;
        }
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        if (!answer.filter.empty() && !choose_filter(chooser, answer.filter)) {
            give_up_chooser("has no filter \"" + answer.filter + "\"");
            return;
        }
        chooser_path_ = answer.path;
        chooser_folder_before_ = seen.current_folder;
        chooser_step_ = ChooserStep::to_take_path;
        chooser_bound_ = g_get_monotonic_time() + CHOOSER_BOUND_US;
        if (seen.action == GTK_FILE_CHOOSER_ACTION_OPEN) {
            // Its folder, then the file selected there once the folder has loaded.
            gtk_file_chooser_set_filename(chooser, answer.path.c_str());
            return;
        }
        gtk_file_chooser_set_current_folder(chooser,
                                            taken(g_path_get_dirname(answer.path.c_str())).c_str());
        gtk_file_chooser_set_current_name(chooser,
                                          taken(g_path_get_basename(answer.path.c_str())).c_str());
        return;
    }
    if (seen.is_chooser) {
        forget_chooser();
    }
    if (answer.first) {
        GtkWidget* open = dialog; // null once the dialog is gone
        g_object_add_weak_pointer(G_OBJECT(open), reinterpret_cast<gpointer*>(&open));
        answer.first();
        if (open == nullptr) {
            ADD_FAILURE() << "The dialog \"" << seen.text << "\" closed before it was answered";
            return;
        }
        g_object_remove_weak_pointer(G_OBJECT(open), reinterpret_cast<gpointer*>(&open));
    }
    respond(dialog, answer.response);
}

void click_quietly(GtkWidget* button) {
    DialogScript none;
    gtk_button_clicked(GTK_BUTTON(button));
    settle();
    EXPECT_TRUE(none.seen().empty()) << "the click brought a dialog";
}

void save_through_chooser(const std::string& path) {
    DialogScript script;
    script.choose_file(path);
    gtk_button_clicked(GTK_BUTTON(shell::save_button));
    settle();
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_TRUE(script.seen()[0].is_chooser);
}

} // namespace gui_test
