#pragma once
// The language-dependent texts of the form-732 window: the captions set at load in their fixed
// order and the tabs of each kind.
#include <span>

#include "compartido/captions.h"

namespace oxalde {

// The captions, in the order they are set; controls are named as the window names them, array
// elements as "chksittib(0)".
std::span<const Caption> Captions732();

// Caption and tooltip ids of one tab.
struct Pestana732 {
    int caption;
    int consejo;
};
// The texts of the five tabs, one a tab in the order FrmDatos732::Pestana names them; the technical
// data's are shown in a transport declaration only.
std::span<const Pestana732> Pestanas732();

}  // namespace oxalde
