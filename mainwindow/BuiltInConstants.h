#pragma once

#include <array>

// The ten constants of the Constants menu until the user customises it: entry i
// shows the name, and choosing it puts the value into the display.
namespace BuiltInConstants {

struct Row {
    const char* name;
    const char* value;
};

inline constexpr int Count = 10;

inline constexpr std::array<Row, Count> Rows{{
    {"Avogadro's Number (atoms/mole)", "6.02214199e+23"},
    {"Boltzmann Constant (J/K)", "1.3806503e-23"},
    {"Electron Charge (Coulombs)", "1.602176462e-19"},
    {"Electron Rest Mass (kg)", "9.10938188e-31"},
    {"Faraday Constant (Coulombs/mole)", "96485.3415"},
    {"Gravitational Constant (N m^2/kg^2)", "6.673e-11"},
    {"Neutron Rest Mass (kg)", "1.67492716e-27"},
    {"Planck's Constant (m^2 kg/s)", "6.62606876e-34"},
    {"Proton Rest Mass (kg)", "1.67262158e-27"},
    {"Speed of Light (m/sec)", "299792458"},
}};

}
