#pragma once

#include <QString>

// Saves beside the job file a load model with the mark ROOF: dead 0.5,
// area live 0.25, live-load cases 1.2 (at 600), 0 and "0.8 0.4".
void writeRoofLoadModel(const QString& jobFile);
