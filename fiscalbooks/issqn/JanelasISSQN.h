#pragma once

// Registers the ISSQN books' parameter window under its name.
void RegistraJanelasISSQN();
