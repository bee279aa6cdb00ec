// What barvilo puts on its calculation sheet: the picture of the buckling case and the
// assessment of the force against the allowed force, with Tetmajer's range named. Pure C++
// without GTK.
#pragma once

#include <string>
#include <vector>

#include "barvilo/core/buckling.h"
#include "shell/pure/sheet.h"

namespace barvilo::core {

// The picture of a case as the form shows it ("Knickfall1.png", loaded by bare name) and
// the form's label of the case ("Knickfall 1 (eingespannt/frei)"); empty for a code that is no
// case.
std::string case_picture_file(int buckling_case);
std::string case_caption(int buckling_case);

// The assessment of a checked member:
// - the force against the allowed force: "F = 3500 N > F zul = 679.68 N: Nachweis nicht
//   erfuellt", "F = 500 N <= F zul = 679.68 N: Nachweis erfuellt", or no verdict when the
//   allowed force is not a number;
// - the slenderness against the limit slenderness and the regime; in Tetmajer's range, that
//   the allowed values are Euler's and lie on the unsafe side there, with Re/S and the
//   compressive stress for comparison.
// The figures are the member's and the check's, each with the decimals the sheet gives it.
std::vector<std::string> assessment(const Member& member, const BucklingResults& results);

// The whole content: the report's bytes, the case's picture and caption, the assessment.
shell::pure::sheet::Content sheet_content(std::string report, const Member& member,
                                          int buckling_case, const BucklingResults& results);

} // namespace barvilo::core
