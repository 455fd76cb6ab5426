#pragma once

namespace launcher {

// Shows the update window modally and returns once it has closed itself.
void MostraAtualizacaoModal();

} // namespace launcher
