#pragma once
// A throw-away folder that the next test run removes if this one is killed before its destructor.
#include <QTemporaryDir>

#include "comun/hogar_prueba.h"

namespace prueba {

class CarpetaTemporal : public QTemporaryDir {
public:
    CarpetaTemporal() : QTemporaryDir(QString::fromStdString(PlantillaTemporal())) {}
};

}  // namespace prueba
