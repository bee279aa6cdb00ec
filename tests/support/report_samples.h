// Reports of the three programs as bytes, and the ways a report gets spoilt, for the tests of
// the readers (unit) and of opening files in the windows (GUI): a reader links only its own
// program's core, so the other programs' reports are here as text.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace report_samples {

// wolpex's report of its example chain of 15 masses.
inline const std::string WOLPEX_EXAMPLE = "Berechnungsergebnisse von WOLPEX:\n"
                                          "\n"
                                          "\n"
                                          "Eingabedaten:\n"
                                          "\n"
                                          "Massen:\n"
                                          "J1 / kgm^2:     0.00400000\n"
                                          "J2 / kgm^2:     0.00100000\n"
                                          "J3 / kgm^2:     0.01000000\n"
                                          "J4 / kgm^2:     0.01000000\n"
                                          "J5 / kgm^2:     0.01000000\n"
                                          "J6 / kgm^2:     0.01000000\n"
                                          "J7 / kgm^2:     0.21500000\n"
                                          "J8 / kgm^2:     0.00028000\n"
                                          "J9 / kgm^2:     0.00425000\n"
                                          "J10 / kgm^2:    0.00250000\n"
                                          "J11 / kgm^2:    0.00650000\n"
                                          "J12 / kgm^2:    0.00240000\n"
                                          "J13 / kgm^2:    0.00237000\n"
                                          "J14 / kgm^2:    0.12410000\n"
                                          "J15 / kgm^2:    4748.00000000\n"
                                          "J16 / kgm^2:    0.00000000\n"
                                          "\n"
                                          "Steifigkeiten:\n"
                                          "ct1 / (Nm/rad): 20000.00000000\n"
                                          "ct2 / (Nm/rad): 90000.00000000\n"
                                          "ct3 / (Nm/rad): 450000.00000000\n"
                                          "ct4 / (Nm/rad): 450000.00000000\n"
                                          "ct5 / (Nm/rad): 450000.00000000\n"
                                          "ct6 / (Nm/rad): 500000.00000000\n"
                                          "ct7 / (Nm/rad): 1600.00000000\n"
                                          "ct8 / (Nm/rad): 9000.00000000\n"
                                          "ct9 / (Nm/rad): 60000.00000000\n"
                                          "ct10 / (Nm/rad):9000.00000000\n"
                                          "ct11 / (Nm/rad):9000.00000000\n"
                                          "ct12 / (Nm/rad):54800.00000000\n"
                                          "ct13 / (Nm/rad):700.00000000\n"
                                          "ct14 / (Nm/rad):2900.00000000\n"
                                          "ct15 / (Nm/rad):0.00000000\n"
                                          "\n"
                                          "Anzahl der Massen / 1:  15\n"
                                          "\n"
                                          "\n"
                                          "\n"
                                          "Ergebnisse:\n"
                                          "\n"
                                          "F1 / (Hz):   0.00000000\n"
                                          "F2 / (Hz):   5.81206108\n"
                                          "F3 / (Hz):   25.87555757\n"
                                          "F4 / (Hz):   54.14239452\n"
                                          "F5 / (Hz):   204.94048619\n"
                                          "F6 / (Hz):   289.90697351\n"
                                          "F7 / (Hz):   327.71552939\n"
                                          "F8 / (Hz):   445.30514274\n"
                                          "F9 / (Hz):   944.99534288\n"
                                          "F10 / (Hz):  1068.91140824\n"
                                          "F11 / (Hz):  1083.44676421\n"
                                          "F12 / (Hz):  1103.74528962\n"
                                          "F13 / (Hz):  1599.26877647\n"
                                          "F14 / (Hz):  1788.29843538\n"
                                          "F15 / (Hz):  2023.29977896\n"
                                          "F16 / (Hz):  0.00000000\n";

// quendra's report of its example spring.
inline const std::string QUENDRA_EXAMPLE = "Ergebnisse der Berechnung von QUENDRA:\n"
                                           "\n"
                                           "\n"
                                           "Eingabedaten:\n"
                                           "\n"
                                           "Aussendurchmesser De / mm:            100.00000\n"
                                           "Innendurchmesser Di / mm:             50.00000\n"
                                           "E-Modul E / (N/mm^2):                 206000.00000\n"
                                           "Querkontraktionszahl nue / 1:         0.30000\n"
                                           "Dicke t / mm:                         1.00000\n"
                                           "Stuelphoehe h0 / mm:                  1.00000\n"
                                           "Federweg s / mm:                      1.00000\n"
                                           "\n"
                                           "\n"
                                           "\n"
                                           "Ergebnisse:\n"
                                           "\n"
                                           "Federkraft F / N:                     130.41199\n"
                                           "Arbeit W / mJ:                        81.50749\n"
                                           "Spannung OM / (N/mm^2):               -124.53438\n"
                                           "Spannung 1 / (N/mm^2):                -259.20200\n"
                                           "Spannung 2 / (N/mm^2):                100.12827\n"
                                           "Spannung 3 / (N/mm^2):                139.89670\n"
                                           "\n";

// barvilo's report of its example member in case 1.
inline const std::string BARVILO_EXAMPLE =
    "Ergebnisse der Berechnung:\n"
    "\n"
    "\n"
    "Eingabedaten:\n"
    "\n"
    "Geometriedaten:\n"
    "Kraft F / N:                             3500.00000\n"
    "Knicklaenge l1 / mm:                     229.00000\n"
    "Flaeche A / mm^2:                        78.54000\n"
    "Flaechentraegheitsmoment I / mm^4:       490.87000\n"
    "E-Modul E / (N/mm^2):                    206000.00000\n"
    "Streckgrenze Re / (N/mm^2):              500.00000\n"
    "Sicherheit S / 1:                        7.00000\n"
    "\n"
    "Auswahl:\n"
    "Knickfall: 1\n"
    "\n"
    "\n"
    "\n"
    "Ergebnisse:\n"
    "\n"
    "freie Knicklaenge / mm:                  458.00000\n"
    "Traegheitsradius / mm:                   2.49999\n"
    "Schlankheitsgrad / 1:                    183.20093\n"
    "Grenzschlankheitsgrad / 1:               63.76737\n"
    "Druckspannung / (N/mm^2):                44.56328\n"
    "zul. Druckspannung (N/mm^2):             8.65393\n"
    "zul. Maximalkraft / N:                   679.67995\n"
    "Knickung:                                elastische Knickung nach Euler\n";

// A spoilt report, and what its reader must say of it: the line (counted from 1) and what
// belongs there.
struct Damage {
    // The words a test names this damage by.
    std::string name;
    // The whole spoilt report, as handed to the reader.
    std::string bytes;
    // The line counted from 1; entries from damaged_file leave it 0, since each program's tests
    // supply it.
    size_t line = 0;
    // The text the reader must say belongs at that line.
    std::string expected;
};

// The number of the line at which offset stands, counted from 1.
inline size_t line_at(const std::string& report, size_t offset) {
    return static_cast<size_t>(std::count(report.begin(), report.begin() + offset, '\n')) + 1;
}

// What a reader expects of the line that starts with label: an input or a result with its
// decimals, after the label as messages name it.
inline std::string expected_number(const std::string& label, int decimals, bool result) {
    // Drops the label's padding blanks: expected_number("Dicke t / mm:   ", 5, false) gives eine
    // Zahl mit 5 Nachkommastellen nach "Dicke t / mm:".
    const std::string trimmed = label.substr(0, label.find_last_not_of(' ') + 1);
    return std::string(result ? "ein Ergebnis" : "eine Zahl") + " mit " + std::to_string(decimals) +
           " Nachkommastellen nach \"" + trimmed + "\"";
}

// The ways a line of a report gets spoilt, none of which leaves a report: in the value of the
// line that starts with label (a number with a point) and in the lines around it. A result
// may be negative, infinite or undefined: for a result's line those values are left out.
// next says what the reader expects of the line after the label's line.
inline std::vector<Damage> damaged(const std::string& report, const std::string& label, bool result,
                                   const std::string& next) {
    // Searching for label after a newline matches it only at the start of a line, and +1 skips
    // that newline. The label must start a line after the first one and must include the blanks up
    // to the value.
    const size_t line_start = report.find("\n" + label) + 1;
    const size_t value_start = line_start + label.size();
    // line_end is one past the newline that ends the label's line; that newline is left out of
    // value.
    const size_t line_end = report.find('\n', value_start) + 1;
    const std::string value = report.substr(value_start, line_end - 1 - value_start);
    const std::string line = report.substr(line_start, line_end - line_start);
    // Counts the digits after the point: "100.00000" gives 9 - 3 - 1 = 5. The value must contain a
    // point.
    const size_t decimals = value.size() - value.find('.') - 1;
    const size_t number = line_at(report, line_start);
    const std::string own = expected_number(label, static_cast<int>(decimals), result);

    // Keeps everything before the value and everything from the line's newline on. Only the value
    // changes, so every line keeps its number.
    auto with_value = [&](const std::string& other) {
        return report.substr(0, value_start) + other + report.substr(line_end - 1);
    };
    auto replaced = [](std::string text, char from, char to) {
        std::replace(text.begin(), text.end(), from, to);
        return text;
    };
    // The line after the label's line, with its newline; the label's line must not be the last.
    const size_t next_end = report.find('\n', line_end) + 1;
    const std::string next_line = report.substr(line_end, next_end - line_end);
    // Same length with the first digit turned into a letter: "100.00000" becomes "O00.00000".
    std::string letter = value;
    letter[0] = 'O';

    std::vector<Damage> damages;
    // inf, nan and negative values are damage only for an input line, since a result may hold
    // them.
    if (!result) {
        damages = {
            {"inf", with_value("inf"), number, own},
            {"nan", with_value("nan"), number, own},
            {"a negative value", with_value("-" + value), number, own},
        };
    }
    // Most damages make the reader complain at the label's own line. "the line twice" leaves the
    // first copy intact, so the complaint falls on the copy at number + 1, where next is expected.
    // "the line missing" and "the line after the next" put the following line where the label's
    // line belongs. "an exponent" keeps the decimal count ("1.00000e+02" for 5). "the label one
    // blank short" removes the label's last blank, so the value starts one column early. "cut in
    // the value" ends the report two characters into the value.
    const std::vector<Damage> everywhere = {
        {"a letter in place of a digit", with_value(letter), number, own},
        {"an extra decimal", with_value(value + "0"), number, own},
        {"a decimal fewer", with_value(value.substr(0, value.size() - 1)), number, own},
        {"no decimals", with_value(value.substr(0, value.find('.'))), number, own},
        {"an exponent", with_value("1." + std::string(decimals, '0') + "e+02"), number, own},
        {"a leading zero", with_value("0" + value), number, own},
        {"a comma", with_value(replaced(value, '.', ',')), number, own},
        {"a blank before the value", with_value(" " + value), number, own},
        {"a blank after the value", with_value(value + " "), number, own},
        {"a tab after the value", with_value(value + "\t"), number, own},
        {"a zero byte in the value", with_value(value.substr(0, 1) + '\0' + value.substr(1)),
         number, own},
        {"no value", with_value(""), number, own},
        {"400 digits", with_value("1" + std::string(399, '0') + "." + std::string(decimals, '0')),
         number, own},
        {"the label one blank short",
         report.substr(0, value_start - 1) + report.substr(value_start), number, own},
        {"the line missing", report.substr(0, line_start) + report.substr(line_end), number, own},
        {"the line twice", report.substr(0, line_end) + line + report.substr(line_end), number + 1,
         next},
        {"the line after the next",
         report.substr(0, line_start) + next_line + line + report.substr(next_end), number, own},
        {"cut in the value", report.substr(0, value_start + 2), number, own},
    };
    // Input lines list their three extra damages first, so the order of the common damages is the
    // same for inputs and results.
    damages.insert(damages.end(), everywhere.begin(), everywhere.end());
    return damages;
}

// The ways a whole report gets spoilt, in this order; each program's tests say what its reader
// expects where (line and expected, in the same order).
inline std::vector<Damage> damaged_file(const std::string& report) {
    std::string crlf;
    for (char c : report) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    std::string binary;
    for (int i = 0; i < 256; ++i) {
        binary.push_back(static_cast<char>(i));
    }
    return {
        {"cut after the inputs", report.substr(0, report.find("\nErgebnisse:\n")), 0, ""},
        {"cut before the results", report.substr(0, report.find("\nErgebnisse:\n") + 13), 0, ""},
        {"without its last line end", report.substr(0, report.size() - 1), 0, ""},
        {"without its last line", report.substr(0, report.rfind('\n', report.size() - 2) + 1), 0,
         ""},
        {"an empty line at the end", report + "\n", 0, ""},
        {"a word at the end", report + "Ende\n", 0, ""},
        {"twice", report + report, 0, ""},
        {"Windows line ends", crlf, 0, ""},
        {"a byte-order mark", "\xEF\xBB\xBF" + report, 0, ""},
        {"the title alone", report.substr(0, report.find('\n') + 1), 0, ""},
        {"another title", "x" + report.substr(1), 0, ""},
        {"empty", "", 0, ""},
        {"binary bytes", binary, 0, ""},
    };
}

} // namespace report_samples
