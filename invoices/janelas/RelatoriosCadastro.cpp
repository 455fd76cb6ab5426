#include "RelatoriosCadastro.h"

#include "core/interface/ControlesNomeados.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/frmImpressao.h"
#include "invoices/listas/ListasCadastro.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The establishment and the last printed page of the fiscal books' parameter window when it is
// open; otherwise what that window starts with: the current establishment and page 0.
CabecalhoLista Cabecalho()
{
    QString estabelecimento = QString::number(CodEstabelecimentoAtual);
    int ultima = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == u"frmRelParam"_s) {
            if (auto* e = w->findChild<QLineEdit*>(u"txtEstabelecimento"_s))
                estabelecimento = e->text();
            if (auto* p = w->findChild<QLineEdit*>(u"txtUltimaPaginaImpressa"_s))
                ultima = int(ContagemDaCaixa(p, 0, 999'999'999));
            break;
        }
    return LeCabecalhoLista(ConexaoBanco, CodEmpresaAtual, estabelecimento, ultima);
}

QWidget* Produtos(QWidget* pai)
{
    auto* janela = new frmImpressao(u"frmRelProdutos"_s, u"Lista de Produtos"_s, nullptr, pai);
    janela->defineFabrica([] {
        return std::make_shared<ModeloListaCadastro>(LeListaProdutos(ConexaoBanco, CodEmpresaAtual),
                                                     Cabecalho(), FormaProdutos());
    });
    return janela;
}

// The person register writes the kind ("CLIE" or "FORN") into lblRelatorio before showing it.
QWidget* ClientesFornecedores(QWidget* pai)
{
    auto* janela =
        new frmImpressao(u"frmRelClieForn"_s, u"Lista de Clientes/Fornecedores"_s, nullptr, pai);
    auto* tipo = Rotulo(u"lblRelatorio"_s, u"Relatório"_s);
    tipo->setParent(janela);
    tipo->hide();
    janela->defineFabrica([tipo] {
        return std::make_shared<ModeloListaCadastro>(
            LeListaPessoas(ConexaoBanco, CodEmpresaAtual, tipo->text()), Cabecalho(),
            FormaPessoas(tipo->text()));
    });
    return janela;
}

} // namespace

void RegistraRelatoriosCadastro()
{
    RegistraJanela(u"frmRelProdutos"_s, &Produtos);
    RegistraJanela(u"frmRelClieForn"_s, &ClientesFornecedores);
}
