// The disc spring formulas. The evaluation order and the groupings are kept exactly as the
// program has always computed them; they decide the last printed digits.
#include "quendra/core/disc_spring.h"

#include <cmath>

#include "shell/pure/number_text.h"

namespace quendra::core {

// Each input is picked by its INPUT_ index; the form's order and Spring's field order are the
// same, so index i fills the i-th field.
Spring spring_from_inputs(std::span<const double, INPUT_COUNT> input_value) {
    return {input_value[INPUT_OUTER_DIAMETER], input_value[INPUT_YOUNGS_MODULUS],
            input_value[INPUT_INNER_DIAMETER], input_value[INPUT_POISSON_RATIO],
            input_value[INPUT_THICKNESS],      input_value[INPUT_CONE_HEIGHT],
            input_value[INPUT_DEFLECTION]};
}

// The spring and the calculation must belong together: t, h0 and De come from the spring, M and K1
// from the calculation, and a calculation from another spring makes the characteristic sample a
// spring that was never entered.
CurveSpring curve_spring(const Spring& spring, const SpringCalculation& calculation) {
    return {spring.thickness, spring.cone_height, spring.outer_diameter, calculation.modulus_factor,
            calculation.k1};
}

double spring_force(const CurveSpring& spring, double deflection) {
    const double t = spring.thickness;
    const double h0 = spring.cone_height;
    const double De = spring.outer_diameter;
    const double M = spring.modulus_factor;
    const double s = deflection;
    // F = t^4 M / (K1 De^2) * s/t * ((h0/t - s/t)(h0/t - s/(2t)) + 1); at s = h0 the first bracket
    // is zero, so F reduces to t^3 M s / (K1 De^2).
    return ((std::pow(t, 4.0) * M) / (spring.k1 * De * De)) * s / t *
           ((h0 / t - s / t) * (h0 / t - s / (2.0 * t)) + 1.0);
}

SpringCalculation calculate_spring(const Spring& spring) {
    const double De = spring.outer_diameter;
    const double E = spring.youngs_modulus;
    const double Di = spring.inner_diameter;
    const double nu = spring.poisson_ratio;
    const double t = spring.thickness;
    const double h0 = spring.cone_height;
    const double s = spring.deflection;
    const double pi = SPRING_PI;

    SpringCalculation c{};
    // For E = 206000 and nu = 0.3, M = 824000 / 0.91, about 905494.5; nu = 1 divides by zero.
    const double M = (4.0 * E) / (1.0 - nu * nu);
    const double delta = De / Di;
    // Di = 0 makes delta infinite, and delta = 1 makes log(delta) zero, so K1, K2 and K3 then
    // divide by zero.
    const double K1 = ((1.0 / pi) * std::pow((delta - 1.0) / delta, 2.0)) /
                      ((delta + 1.0) / (delta - 1.0) - 2.0 / std::log(delta));
    const double K2 = ((6.0 / pi) / std::log(delta)) * ((delta - 1.0) / std::log(delta) - 1.0);
    const double K3 = ((3.0 / pi) / std::log(delta)) * (delta - 1.0);
    c.modulus_factor = M;
    c.diameter_ratio = delta;
    c.k1 = K1;
    c.k2 = K2;
    c.k3 = K3;

    // The force goes through spring_force, as the characteristic does, so the curve at s meets the
    // printed F exactly.
    const double F = spring_force({t, h0, De, M, K1}, s);
    const double W = (((M / 2.0) * std::pow(t, 5.0)) / (K1 * De * De)) * std::pow(s / t, 2.0) *
                     (std::pow(h0 / t - s / (2.0 * t), 2.0) + 1.0);
    // The common factor of the stresses; with s = 0 it is a negative zero, which shows as
    // "-0.000000" in the stresses that keep its sign.
    const double Q = (((-M) * t * s) / K1) / (De * De);
    // The term a is shared by the three stresses 1, 2 and 3.
    const double a = h0 / t - s / (2.0 * t);

    // The results are stored by their RESULT_ indices, in the results table's order rather than
    // the order of computation.
    c.result_value[RESULT_FORCE] = F;
    c.result_value[RESULT_STRESS_1] = Q * (K2 * a + K3);
    c.result_value[RESULT_WORK] = W;
    c.result_value[RESULT_STRESS_2] = Q * (K2 * a - K3);
    c.result_value[RESULT_STRESS_OM] = (Q * 3.0) / pi;
    c.result_value[RESULT_STRESS_3] = (Q / delta) * ((K2 - 2.0 * K3) * a - K3);
    return c;
}

// The width 10 is only a minimum, so large values give longer texts.
std::string result_text(double value) { return shell::pure::number_text::format("%10.6lf", value); }

} // namespace quendra::core
