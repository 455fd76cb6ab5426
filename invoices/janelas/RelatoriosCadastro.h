#pragma once

// The list prints of the product and person registers, frmRelProdutos and frmRelClieForn.
void RegistraRelatoriosCadastro();
