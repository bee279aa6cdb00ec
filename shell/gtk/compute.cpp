// --compute: a report read, changed, computed and written, with a message for every refusal.
#include "shell/gtk/compute.h"

#include <glib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/files/glib_text.h"
#include "shell/files/safe_file.h"
#include "shell/gtk/open_report.h"
#include "shell/gtk/print.h"
#include "shell/gtk/save_flow.h"
#include "shell/pictures/sheet.h"
#include "shell/pure/inputs.h"
#include "shell/pure/number_text.h"
#include "shell/pure/translation.h"

namespace shell {

namespace {

namespace inputs = pure::inputs;

// A message of several lines on one line where it says one thing.
std::string one_line(std::string text) {
    for (char& c : text) {
        if (c == '\n') {
            c = ' ';
        }
    }
    return text;
}

int refuse(const CommandLine& line, const std::string& message, int status = 1) {
    std::fputs((line.program_name + ": " + message + "\n").c_str(), stderr);
    return status;
}

// Writes a file through the safe writer; the refusal naming it when that fails.
int write_through_safe_writer(const CommandLine& line, const std::string& path,
                              const std::string& bytes) {
    const files::WriteResult written = files::write_file_safely(path, bytes);
    if (!written.ok()) {
        return refuse(line, pure::number_text::format(_("Die Datei %s %s"),
                                                      files::display_name(path).c_str(),
                                                      one_line(write_failure(written)).c_str()));
    }
    return 0;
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
        return refuse(line, pure::number_text::format(_("Die Datei %s %s"),
                                                      files::display_name(line.report_path).c_str(),
                                                      file.refusal.c_str()) +
                                (file.reason.empty() ? "" : "\n" + file.reason));
    }
    std::vector<std::string> texts = *file.texts;
    const std::string unknown =
        inputs::apply_settings(recomputation.input_names, texts, line.settings);
    if (!unknown.empty()) {
        return refuse(line, unknown);
    }
    inputs::Recomputed computed;
    if (line.compute) {
        computed = recomputation.recompute(texts);
        if (!computed.refusal.empty()) {
            return refuse(line, files::display_name(line.report_path) + ": " +
                                    one_line(computed.refusal));
        }
    }
    std::string pdf;
    if (!line.pdf_path.empty()) {
        const pure::sheet::Recomputed sheet = settings.sheet.recompute(texts, line.sheet_option);
        if (!sheet.refusal.empty()) {
            // A drawing the form would refuse is a wrong command line; a report it cannot
            // compute, a refused report.
            return sheet.option_refused ? refuse(line, one_line(sheet.refusal), EXIT_USAGE)
                                        : refuse(line, files::display_name(line.report_path) +
                                                           ": " + one_line(sheet.refusal));
        }
        pdf = pictures::sheet_pdf(
            {sheet_header(settings, line.program_name, line.report_path), sheet.content});
        if (pdf.empty()) {
            return refuse(line, pure::number_text::format(
                                    _("Das Rechenblatt fuer %s konnte nicht erzeugt werden!"),
                                    files::display_name(line.pdf_path).c_str()));
        }
    }
    if (line.compute) {
        if (line.output_path.empty()) {
            if (!to_standard_output(computed.report)) {
                return refuse(line, _("Der Bericht konnte nicht vollstaendig auf die "
                                      "Standardausgabe geschrieben werden!"));
            }
        } else if (write_through_safe_writer(line, line.output_path, computed.report) != 0) {
            return 1;
        }
    }
    if (!line.pdf_path.empty()) {
        return write_through_safe_writer(line, line.pdf_path, pdf);
    }
    return 0;
}

} // namespace shell
