#include "JanelasCadastros.h"

#include "CadastroPessoa.h"
#include "core/interface/RegistroJanelas.h"
#include "frmCadProdutos.h"
#include "frmCadUnidades.h"

namespace {

void RegistraPessoa(const QString& nome, JanelaPessoa janela)
{
    RegistraJanela(nome,
                   [janela](QWidget* pai) -> QWidget* { return new CadastroPessoa(janela, pai); });
}

} // namespace

void RegistraJanelasCadastros()
{
    RegistraPessoa(QStringLiteral("frmCadPessoa"), JanelaPessoa::Cadastro);
    RegistraPessoa(QStringLiteral("frmCadPessoaLF"), JanelaPessoa::LivrosFiscais);
    RegistraPessoa(QStringLiteral("frmCadPessoaExtraCaixa"), JanelaPessoa::ExtraCaixa);
    RegistraPessoa(QStringLiteral("frmCadEstabelecimento"), JanelaPessoa::Estabelecimento);
    RegistraJanela(QStringLiteral("frmCadProdutos"),
                   [](QWidget* pai) -> QWidget* { return new frmCadProdutos(pai); });
    RegistraJanela(QStringLiteral("frmCadUnidades"),
                   [](QWidget* pai) -> QWidget* { return new frmCadUnidades(pai); });
}
