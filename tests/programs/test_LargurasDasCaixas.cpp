#include "ApoioPrincipal.h"
#include "company/assistente/PaginasTervano.h"
#include "core/numeros/FaixasCampos.h"

#include <QComboBox>
#include <QLineEdit>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The boxes that write the names and the history take as many characters as their columns
// keep: what a box takes the writers keep whole, and what they would refuse no box takes.
class LargurasDasCaixas : public FormularioTeste {
protected:
    void SetUp() override { RegistraJanelasDoSistema(); }
};

// The most characters a box of the window takes (a list's typing box for a list).
qsizetype Largura(const QWidget* janela, const QString& caixa)
{
    for (auto* linha : janela->findChildren<QLineEdit*>(caixa))
        return linha->maxLength();
    for (auto* lista : janela->findChildren<QComboBox*>(caixa))
        if (lista->lineEdit())
            return lista->lineEdit()->maxLength();
    return -1;
}

TEST_F(LargurasDasCaixas, CadaCaixaTomaALarguraDaSuaColuna)
{
    struct Caixa {
        QString janela, caixa, tabela, coluna;
    };
    const Caixa caixas[] = {
        {u"frmEdLocEmpresa"_s, u"txtEmpresa_NomeEmpresa"_s, u"empresas"_s, u"nome_empresa"_s},
        {u"frmCadPessoa"_s, u"txtNome"_s, u"CGePessoa"_s, u"DsPessoa"_s},
        {u"frmCadEstabelecimento"_s, u"txtNome"_s, u"CGePessoa"_s, u"DsPessoa"_s},
        {u"frmCadProdutos"_s, u"txtDescricao"_s, u"CInProduto"_s, u"DsProduto"_s},
        {u"frmExtraCaixa"_s, u"cboHistorico"_s, u"lancamentos"_s, u"historico"_s},
    };
    for (const Caixa& c : caixas) {
        SCOPED_TRACE((c.janela + u'.' + c.caixa).toStdString());
        const std::unique_ptr<QWidget> janela(CriaJanela(c.janela));
        ASSERT_TRUE(janela);
        EXPECT_EQ(Largura(janela.get(), c.caixa), LarguraDaColuna(c.tabela, c.coluna));
    }
    // The new company's name, in the wizard.
    frmNovaEmpresa2 identificacao(Programa::Tervano);
    EXPECT_EQ(identificacao.txtEmpresa_NomeEmpresa->maxLength(),
              LarguraDaColuna(u"empresas", u"nome_empresa"));
}

} // namespace
