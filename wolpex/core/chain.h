// The eigen-analysis of a free torsional oscillator chain: n rotating masses J1..Jn joined by
// the torsional springs ct1..ct(n-1), neither end tied to the ground. With the stiffness
// matrix K and M = diag(1/sqrt(Ji)), A = M K M is symmetric and tridiagonal; its eigenvalues
// are the squared angular frequencies and M times an eigenvector is the mode shape.
// Pure C++: every input is a parameter.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "shell/pure/translation.h"

namespace wolpex::core {

inline constexpr int MAX_MASSES = 16;
// The circle constant of this program: the frequencies are printed with it.
inline constexpr double PI = 3.14159;

// Numbers of the chain as the form holds them, indexed 1..16 like its entries (element 0 is
// not used): J1..J16 in kgm^2; ct1..ct15 in Nm/rad with the mass count typed as element 16;
// F1..F16 in Hz.
using ChainValues = std::span<const double, MAX_MASSES + 1>;

// The arrays of one analysis. Vectors and matrices count from 1 and leave element 0 unused;
// an n x n matrix is flat, row by row: element (i, j) lies at (i-1)*n + j.
struct WorkSet {
    // A zero-filled work set for a chain of mass_count masses; null for a count outside
    // 1..MAX_MASSES, for which no chain can be analysed.
    static std::unique_ptr<WorkSet> make(int mass_count);

    const int n;
    std::vector<double> inv_sqrt_inertia; // M
    std::vector<double> stiffness_matrix; // K
    std::vector<double> mk_product;       // M K
    std::vector<double> dynamic_matrix;   // A = (M K) M
    std::vector<double> eigenvalues;      // d: diagonal of A in, eigenvalues ascending out
    std::vector<double> eigenvectors;     // Z: identity in, eigenvectors in its columns out
    std::vector<double> offdiag;          // e: sub-diagonal of A in, destroyed by imtql2
    std::vector<double> spring_rate;      // ct1..ct(n-1)
    std::vector<double> freq_work;        // the frequencies in Hz

    std::size_t at(int i, int j) const { return static_cast<std::size_t>((i - 1) * n + j); }

  private:
    explicit WorkSet(int mass_count);
};

// The mass count typed into the form: truncated toward zero; beyond int it stays beyond
// the allowed counts.
int truncate_count(double count);

bool count_allowed(int mass_count);

// M, the springs, K, M K, A, then d, Z = identity and e from A.
void build_matrices(WorkSet& work, ChainValues inertia, ChainValues stiffness);

// An empty text when every element of M, K and A is finite, otherwise the message that
// names the input that makes the chain impossible to analyse.
std::string invalid_input_message(const WorkSet& work, ChainValues inertia, ChainValues stiffness);

// sqrt(a^2 + b^2) without squaring the larger operand.
double pythag(double a, double b);

// |a| with the sign of b; b = -0.0 counts as positive.
double transfer_sign(double a, double b);

// The implicit QL method with shifts for the symmetric tridiagonal matrix (d, e), the
// rotations accumulated into z. d, e and z are 1-based, z flat n x n. Returns 0 when it
// converged, 1 when an eigenvalue needed more than 30 iterations.
int imtql2(int n, double* d, double* e, double* z);

// The natural frequency in Hz of an eigenvalue: 0 for an eigenvalue that is not above 0 and
// for a frequency below 0.001 Hz.
double frequency_hz(double eigenvalue);

// The messages of a chain that cannot be analysed: a count outside 1..MAX_MASSES, and
// imtql2 without convergence; _() translates them where they are shown.
inline constexpr const char* COUNT_REFUSAL =
    N_("Falscher Wert bei Anzahl Drehmassen!\nMin.: 1, Max.: 16");
inline constexpr const char* NOT_CONVERGED = N_("IMTQL2 konvergierte nicht!\nStop!");

enum class Outcome { completed, invalid_input, not_converged };

// The whole analysis of a chain of work.n masses: matrices, the check of the inputs,
// imtql2 and the frequencies into freq_work. message holds the refusal of invalid inputs.
struct AnalysisResult {
    Outcome outcome;
    std::string message;
};
AnalysisResult analyse(WorkSet& work, ChainValues inertia, ChainValues stiffness);

// A chain analysed as "Rechnen" analyses the form's numbers: the count from stiffness[16]
// (truncate_count), refused outside 1..MAX_MASSES as invalid input with COUNT_REFUSAL, then
// analyse. When it completes, work holds the analysis and freq_hz[1..mass_count] its
// frequencies (0 elsewhere); otherwise work is null and refusal the message the form shows
// (translated).
struct ChainAnalysis {
    int mass_count = 0;
    Outcome outcome = Outcome::invalid_input;
    std::string refusal;
    std::unique_ptr<WorkSet> work;
    double freq_hz[MAX_MASSES + 1] = {};
};
ChainAnalysis analyse_chain(ChainValues inertia, ChainValues stiffness);

} // namespace wolpex::core
