/*
 * Carries the steps common to both journal screens, from building their widgets to filling the
 * list. A constructor calls ComecaTelaDiario first, since it creates the buttons that
 * LigaControlesDiario later wires. After that, the closed-year check and the listing work only on
 * the controls and rows handed to them, and no state is kept here.
 */
#include "ApoioDiario.h"

#include "books/diario/nucleo/LancamentosDiario.h"
#include "books/diario/nucleo/ProgramaDiario.h"
#include "books/telas/ControlesLivro.h"
#include "books/telas/PeriodoLivro.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/TextoRelatorio.h"
#include "statements/encerramento/Encerramentos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

QTreeWidget* ListaDiario(QWidget* pai)
{
    return ListaLivro(
        u"lvwLista"_s,
        {u"Data"_s, u"Débito"_s, u"Crédito"_s, u"Histórico"_s, u"Nº Doc."_s, u"Valor"_s}, {2, 3},
        pai);
}

// The members of p are references to the screen's own pointers, so assigning them here sets the
// screen's fields.
void ComecaTelaDiario(QWidget* tela, const QString& nome, QLineEdit* numero, const PecasDiario& p)
{
    tela->setObjectName(nome);
    ConfereContagem(numero);
    tela->setWindowTitle(u"Varnel - Livro Diário"_s);
    // Made without a parent; the screen owns them once its layout takes them in.
    p.fechar = Nomeado(new QPushButton(u"&Fechar"_s), u"cmdFechar"_s);
    p.manual = Nomeado(new QPushButton(u"Ajuda/Vídeo"_s), u"cmdManual"_s);
    // Hidden, held by the screen so they go with it.
    for (auto [rotulo, texto] :
         {std::pair{&p.inicial, u"lblInicial"_s}, std::pair{&p.final, u"lblFinal"_s},
          std::pair{&p.encerrado, u"lblECR"_s}}) {
        *rotulo = Rotulo(texto, texto);
        (*rotulo)->setParent(tela);
        (*rotulo)->hide();
    }
}

void LigaControlesDiario(const ControlesDiario& c, const std::function<void()>& verifica,
                         const std::function<void()>& exibir, const std::function<void()>& imprimir)
{
    AoCompletarData(c.dataF, verifica);
    LigaBotoesLivro(c.tela, {c.exibir, c.imprimir, c.manual, c.fechar}, exibir, imprimir);
}

// A year counts as closed when a valid closing date is found for it. The empty result keeps
// "unknown" apart from "open", so callers can leave their mark alone.
std::optional<bool> AnoEncerradoDaData(const QString& texto)
{
    const QDate data = LeDataLivro(texto);
    if (!data.isValid())
        return std::nullopt;
    try {
        return DataEncerramentoDoAno(ConexaoBanco, CodEmpresaAtual, data.year()).isValid();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The period is checked before the database is read, and the labels and list change only after the
// read returns. If the read throws, the previous rows and period stay together.
bool ListaLancamentosDiario(const ListagemDiario& c, bool contasComNome, LinhasLivro& linhas,
                            bool focoNaFinal)
{
    const PeriodoDigitado periodo = LePeriodoLivro(c.dataI, c.dataF, u"livro caixa"_s);
    if (!periodo.valido()) {
        if (periodo.recusada != c.dataF || focoNaFinal)
            periodo.recusada->setFocus();
        return false;
    }
    CorrigeNumeroLivro(c.numero);
    const ProgramaDiario& programa = DiarioAtual();
    linhas = LeLancamentosDiario(ConexaoBanco,
                                 {CodEmpresaAtual, programa.demonstracoes().regime, contasComNome,
                                  programa.historicoComFornecedor},
                                 periodo.inicio, periodo.fim);
    // The period is copied into the labels as text, so later typing in the date boxes does not
    // change what they say was listed.
    c.periodoV->setText(c.dataI->text() + u" a "_s + c.dataF->text());
    c.inicial->setText(c.dataI->text());
    c.final->setText(c.dataF->text());
    PreencheLista(c.lista, linhas);
    c.lista->setFocus();
    return true;
}
