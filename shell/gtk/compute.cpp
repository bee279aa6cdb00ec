// --compute: a report read, changed, computed and written, with a message for every refusal.
#include "shell/gtk/compute.h"

#include <glib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/files/safe_file.h"
#include "shell/gtk/open_report.h"
#include "shell/gtk/save_flow.h"
#include "shell/pure/inputs.h"

namespace shell {

namespace {

namespace inputs = pure::inputs;

// A file's name as messages show it: in UTF-8 whatever its bytes.
std::string shown(const std::string& path) {
    gchar* name = g_filename_display_name(path.c_str());
    std::string text = name;
    g_free(name);
    return text;
}

// A message of several lines on one line where it says one thing.
std::string one_line(std::string text) {
    for (char& c : text) {
        if (c == '\n') {
            c = ' ';
        }
    }
    return text;
}

int refuse(const CommandLine& line, const std::string& message) {
    std::fputs((line.program_name + ": " + message + "\n").c_str(), stderr);
    return 1;
}

// Writes the whole report to standard output; false when it did not all arrive (closed, a
// full disk, a broken pipe).
bool to_standard_output(const std::string& report) {
    return std::fwrite(report.data(), 1, report.size(), stdout) == report.size() &&
           std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
}

} // namespace

int compute_report(const ProgramSettings& settings, const CommandLine& line) {
    const Recomputation& recomputation = settings.recomputation;
    const ReportFile file =
        read_report_file(line.report_path, settings.report_reader, line.program_name);
    if (!file.texts) {
        return refuse(line, "Die Datei " + shown(line.report_path) + " " + file.refusal +
                                (file.reason.empty() ? "" : "\n" + file.reason));
    }
    std::vector<std::string> texts = *file.texts;
    const std::string unknown =
        inputs::apply_settings(recomputation.input_names, texts, line.settings);
    if (!unknown.empty()) {
        return refuse(line, unknown);
    }
    const inputs::Recomputed computed = recomputation.recompute(texts);
    if (!computed.refusal.empty()) {
        return refuse(line, shown(line.report_path) + ": " + one_line(computed.refusal));
    }
    if (line.output_path.empty()) {
        if (!to_standard_output(computed.report)) {
            return refuse(line, "Der Bericht konnte nicht vollstaendig auf die Standardausgabe "
                                "geschrieben werden!");
        }
        return 0;
    }
    const files::WriteResult written = files::write_file_safely(line.output_path, computed.report);
    if (!written.ok()) {
        return refuse(line, "Die Datei " + shown(line.output_path) + " " +
                                one_line(write_failure(written)));
    }
    return 0;
}

} // namespace shell
