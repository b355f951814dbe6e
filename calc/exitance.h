#pragma once
// The black-body spectral exitance law and the power in the visible band.

#include <cstdint>

namespace calc {

// Planck's law M(λ, T) = C₁/λ⁵ · 1/(e^(hc/(λkT)) − 1) in W·m⁻³, for a wavelength λ in
// metres and a temperature T in kelvin, evaluated in a fixed order in extended precision
// (the displayed digits depend on it). Pure; raises FE_OVERFLOW once hc/(λkT) passes
// about 11356, far outside 10 nm..5008 nm at 1000 K..30000 K.
long double SpectralExitance(long double wavelength, std::int32_t temperature);

// Power radiated between 380 nm and 750 nm in W/m²: the rectangle sum of the exitance
// over 371 samples 1 nm apart, both ends included, rounded to a double.
double VisiblePower(std::int32_t temperature);

}  // namespace calc
