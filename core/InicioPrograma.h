#pragma once

#include "Programa.h"

// Start-up shared by the four executables: the application object, the settings, the database
// (created with its schema and reference data on first start) and the main window.
int ExecutaPrograma(int argc, char* argv[], Programa programa);
