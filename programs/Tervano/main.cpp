/*
 * Runs the shared start-up as Tervano and returns its exit code.
 */
#include "programs/principal/InicioPrograma.h"

int main(int argc, char* argv[])
{
    return ExecutaPrograma(argc, argv, Programa::Tervano);
}
