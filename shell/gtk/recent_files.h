// The files a program used lately: the folder of the last report, where "Bericht oeffnen"
// opens.
#pragma once

#include <string>

namespace shell {

// The folder of the report last saved or opened in this run (absolute); empty before the
// first.
extern std::string report_folder;

// Notes a report that was saved or opened (path relative to the current folder or
// absolute).
void remember_report(const std::string& path);

} // namespace shell
