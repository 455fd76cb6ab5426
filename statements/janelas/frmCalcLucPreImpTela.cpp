#include "frmCalcLucPreImpTela.h"

#include "books/relatorio/ArquivoHTML.h"
#include "books/relatorio/TextoRelatorio.h"
#include "core/interface/ControlesNomeados.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "statements/impressao/HtmlDemonstracoes.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

std::shared_ptr<ModeloTela> Modelo(DadosTela dados)
{
    dados.empresa = NomeEmpresaAtual;
    dados.cnpj = CNPJEmpresaAtual;
    dados.endereco = EnderecoEmpresaAtual;
    return std::make_shared<ModeloTela>(std::move(dados));
}

// The heading of the HTML copy: the kind's title (the result statement's without its period,
// which follows on the next line).
QString TituloEmail(int tipo)
{
    return tipo == 5 ? u"DEMONSTRATIVO DE RESULTADOS - "_s : TituloTela(tipo, {}) + u" - "_s;
}

} // namespace

frmCalcLucPreImpTela::frmCalcLucPreImpTela(DadosTela dados, QWidget* parent)
    : frmImpressao(u"frmCalcLucPreImpTela"_s, NomePrograma(ProgramaAtual()) + u" - Impressão"_s,
                   nullptr, parent, true),
      lblFormChamada(Rotulo(u"lblFormChamada"_s, QString::number(dados.tipo))),
      modelo_(Modelo(std::move(dados)))
{
    lblFormChamada->setParent(this);
    lblFormChamada->hide();
    defineModelo(modelo_);
}

QString frmCalcLucPreImpTela::html() const
{
    const DadosTela& d = modelo_->dados();
    QString texto;
    for (int p = 1; p <= modelo_->totalPaginas(); ++p) {
        QVector<LinhaHTML> linhas;
        const int primeira = (p - 1) * LinhasPorFolhaTela;
        for (int i = primeira;
             i < std::min<qsizetype>(d.linhas.size(), primeira + LinhasPorFolhaTela); ++i) {
            const LinhaTela& l = d.linhas[i];
            LinhaHTML linha{{l.legenda, false, l.negrito},
                            {l.valor ? TextoValor(*l.valor) : QString(), true, l.negrito}};
            if (d.tipo == 4)
                linha.append({l.segundo ? TextoValor(*l.segundo) : QString(), true, l.negrito});
            linhas << linha;
        }
        texto += PaginaHTML(DemonstracoesAtuais(), u"DRE"_s,
                            {TituloEmail(d.tipo), d.periodo, u"Empresa: "_s + d.empresa},
                            d.tipo == 4
                                ? QStringList{u"DESCRIÇÃO"_s, u"PRESUMIDO(R$)"_s, u"CONTÁBIL(R$)"_s}
                                : QStringList{u"DESCRIÇÃO"_s, u"VALORES(R$)"_s},
                            linhas);
    }
    return texto;
}

void frmCalcLucPreImpTela::enviaEmail()
{
    mostraEspera(true);
    const DadosTela& d = modelo_->dados();
    EnviaHTMLPorEmail(html(), d.tipo == 5 ? u"DEMONSTRATIVO DE RESULTADOS - "_s + d.periodo
                                          : TituloEmail(d.tipo) + d.periodo);
    mostraEspera(false);
    close();
}
