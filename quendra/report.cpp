// The report: 18 writes, every number with "%.5lf" (no width, so nothing is cut or padded).
#include "quendra/report.h"

#include "quendra/disc_spring.h"
#include "shell/number_text.h"

namespace quendra {

// Each value is picked by its named index, so the report's own order (Di before E; F, W and stress
// OM before stresses 1 to 3) does not depend on the form's order. Example: E = 206000 prints as
// 206000.00000.
void write_report(std::FILE* file, std::span<const double, INPUT_COUNT> input_value,
                  std::span<const double, RESULT_COUNT> result_value) {
    using number_text::print;
    // The heading is followed by two blank lines, and the input block by three more, before the
    // results.
    print(file, "Ergebnisse der Berechnung von QUENDRA:\n\n\n");
    print(file, "Eingabedaten:\n\n");
    // The labels are padded with spaces so that every number starts in the same column. A renamed
    // label must keep the same padded width.
    print(file, "Aussendurchmesser De / mm:            %.5lf\n", input_value[INPUT_OUTER_DIAMETER]);
    print(file, "Innendurchmesser Di / mm:             %.5lf\n", input_value[INPUT_INNER_DIAMETER]);
    print(file, "E-Modul E / (N/mm^2):                 %.5lf\n", input_value[INPUT_YOUNGS_MODULUS]);
    print(file, "Querkontraktionszahl nue / 1:         %.5lf\n", input_value[INPUT_POISSON_RATIO]);
    print(file, "Dicke t / mm:                         %.5lf\n", input_value[INPUT_THICKNESS]);
    print(file, "Stuelphoehe h0 / mm:                  %.5lf\n", input_value[INPUT_CONE_HEIGHT]);
    print(file, "Federweg s / mm:                      %.5lf\n", input_value[INPUT_DEFLECTION]);
    print(file, "\n\n\n");
    print(file, "Ergebnisse:\n\n");
    print(file, "Federkraft F / N:                     %.5lf\n", result_value[RESULT_FORCE]);
    print(file, "Arbeit W / mJ:                        %.5lf\n", result_value[RESULT_WORK]);
    print(file, "Spannung OM / (N/mm^2):               %.5lf\n", result_value[RESULT_STRESS_OM]);
    print(file, "Spannung 1 / (N/mm^2):                %.5lf\n", result_value[RESULT_STRESS_1]);
    print(file, "Spannung 2 / (N/mm^2):                %.5lf\n", result_value[RESULT_STRESS_2]);
    print(file, "Spannung 3 / (N/mm^2):                %.5lf\n", result_value[RESULT_STRESS_3]);
    // The final newline ends the file after the last result line.
    print(file, "\n");
}

} // namespace quendra
