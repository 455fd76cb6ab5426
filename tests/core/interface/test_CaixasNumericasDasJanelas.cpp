#include "core/banco/ErroBanco.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/Formulario.h"
#include "core/interface/MascaraCaixaTexto.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "entries/janelas/frmAltLancamentos1.h"
#include "entries/janelas/frmAltLancamentosNew.h"
#include "fiscalbooks/inventario/janelas/frmInventario.h"
#include "fiscalbooks/inventario/janelas/frmInventario1.h"
#include "fiscalbooks/resumo/frmRelParamResumo01.h"
#include "fiscalbooks/resumo/frmRelParamResumo02.h"
#include "programs/principal/JanelasDoSistema.h"
#include "programs/principal/MenusPrograma.h"
#include "programs/principal/mdiPrincipal.h"
#include "taxes/presumido/janelas/frmCalcRaziviv1.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/apoio/JanelasDoMenu.h"
#include "tests/apoio/PaginasResumo.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;

// Every number box of the three programs, found in the windows themselves: each registered window
// of each program, opened as its menu opens it on the model company, the windows those show, and
// the windows other windows open with what they hold. A box with a key mask is an amount box when
// the digits typed into it form an amount ("1,23"), a count box when they stay as typed ("123");
// each takes the same texts typed, pasted and dropped, and reads as it shows. A refusal names the
// box, or is the window's own message for it.

namespace {

const QString DezoitoNoves = u"999999999999999999"_s;

// The texts every box is given, with the amount an amount box shows for each when pasted or
// dropped (in cents; none: refused, the box keeps what it had) and the count a count box shows.
struct Texto {
    QString texto;
    std::optional<qint64> centavos;
    std::optional<qint64> contagem;
};
const QList<Texto> Textos{
    {u"1.234,56"_s, 123456, std::nullopt},
    {u"1234.56"_s, 123456, std::nullopt},
    {u"5.50"_s, 550, std::nullopt},
    {u"abc"_s, std::nullopt, std::nullopt},
    {u"1e3"_s, std::nullopt, std::nullopt},
    {DezoitoNoves, std::nullopt, std::nullopt},
    {u"-0"_s, 0, std::nullopt},
    {u"  12,5  "_s, 1250, std::nullopt},
    {u" 1.500 "_s, 150000, 1500},
    // A lone sign: 0 in every box.
    {u"-"_s, 0, 0},
};

// The number of a whole count box's text as it shows it.
QString TextoContagem(qint64 n)
{
    return QString::number(n);
}

// A window shown, whoever shows it: the forms, the dialogs and the main windows.
class JanelasMostradas : public QObject {
public:
    JanelasMostradas() { qApp->installEventFilter(this); }
    ~JanelasMostradas() override { qApp->removeEventFilter(this); }

    QList<QPointer<QWidget>> mostradas;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !objeto->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(objeto);
        if ((dynamic_cast<CicloFormulario*>(w) ||
             (w->isWindow() && (qobject_cast<QDialog*>(w) || qobject_cast<QMainWindow*>(w)))) &&
            !mostradas.contains(w))
            mostradas << w;
        return false;
    }
};

// The form that holds the box: its window, or the work window it stands in.
QWidget* FormaDa(QWidget* caixa)
{
    for (QWidget* w = caixa->parentWidget(); w; w = w->parentWidget())
        if (dynamic_cast<CicloFormulario*>(w) || w->isWindow())
            return w;
    return caixa;
}

// A drag's event as the box's filters and then the box take it. Not sent through the
// application: its drag manager would keep the box as the drop's target after the box is gone.
void Entrega(QLineEdit* caixa, QEvent* evento)
{
    for (QObject* filtro : caixa->children())
        if (static_cast<QObject*>(filtro)->eventFilter(caixa, evento))
            return;
    static_cast<QObject*>(caixa)->event(evento);
}

// The boxes of digits that hold a code, not a number counted or computed with: they keep the
// digits typed, leading zeros and all.
const QSet<QString> Codigos{
    // The operation's and the tax situation's codes, the address's and the document's numbers,
    // the NF-e key, phone extensions and the documents of people and companies.
    u"txtCfop"_s,
    u"txtCST"_s,
    u"txtNumero"_s,
    u"txtNoDoc"_s,
    u"txtChaveAcesso"_s,
    u"txtRepresentante_Ramal1"_s,
    u"txtRepresentante_Ramal2"_s,
    u"txtCNPJ"_s,
    u"txtSocios_CPFSocio"_s,
};

class CaixasNumericasDasJanelas : public FormularioTeste {
protected:
    void SetUp() override
    {
        CodEmpresaAtual = 30;
        CodUsuarioAtual = 1;
    }
    void TearDown() override
    {
        CodEmpresaAtual = 0;
        CodUsuarioAtual = 0;
        DefineProgramaAtual(Programa::Quillon);
    }

    // Opens the window as its command does, checks every box of every window shown while it is
    // open (a modal one from inside its own loop), and closes them.
    void abre(const QString& nome, const std::function<QWidget*()>& cria, bool modal)
    {
        QPointer<mdiPrincipal> principal = new mdiPrincipal;
        principal->show();
        QPointer<QWidget> janela;
        QSet<QWidget*> emConferencia;
        // A window shown while a box is checked (a lookup a key opens) is closed at once; a
        // window shown by the one opened is checked, then closed.
        QTimer relogio;
        QObject::connect(&relogio, &QTimer::timeout, [&] {
            QWidget* aberta = QApplication::activeModalWidget();
            if (!aberta || aberta == janela.data() || emConferencia.contains(aberta))
                return;
            if (emConferencia.isEmpty()) {
                emConferencia << aberta;
                confere(nome, aberta);
                emConferencia.remove(aberta);
            }
            aberta->close();
        });
        relogio.start(10);
        janela = cria();
        if (janela && modal) {
            // Checked once its own loop shows it.
            QTimer espera;
            QObject::connect(&espera, &QTimer::timeout, [&] {
                if (janela && !janela->isVisible())
                    return;
                espera.stop();
                if (janela) {
                    emConferencia << janela.data();
                    confereMostradas(nome);
                    emConferencia.clear();
                    janela->close();
                }
            });
            espera.start(10);
            MostraJanela(janela, true);
        } else if (janela) {
            MostraJanela(janela, false);
            ProcessaEventos();
            emConferencia << janela.data();
            confereMostradas(nome);
            emConferencia.clear();
        }
        relogio.stop();
        mostradas.mostradas.clear();
        if (janela)
            janela->close();
        ProcessaEventos();
        delete janela.data();
        delete principal.data();
        ProcessaEventos();
    }

    void confereMostradas(const QString& nome)
    {
        for (qsizetype i = 0; i < mostradas.mostradas.size(); ++i)
            if (QWidget* w = mostradas.mostradas.at(i); w && w->isVisible())
                confere(nome, w);
    }

    // Every box of the window that the user types into with a key mask, a validator or a check
    // of its number.
    void confere(const QString& nome, QWidget* w)
    {
        // Typing into a box may rebuild or close the window.
        const QPointer<QWidget> janela(w);
        QList<QPointer<QLineEdit>> caixas;
        for (QLineEdit* caixa : w->findChildren<QLineEdit*>())
            caixas << caixa;
        for (const QPointer<QLineEdit>& caixa : caixas) {
            if (!janela || !caixa || caixa->isReadOnly() ||
                !(caixa->findChild<MascaraCaixaTexto*>() || caixa->validator() ||
                  DecimaisConferidos(caixa) || CaixaDeContagem(caixa)))
                continue;
            const QString onde = u"%1.%2"_s.arg(FormaDa(caixa)->objectName(), caixa->objectName());
            if (vistas.contains(onde))
                continue;
            vistas << onde;
            // A box the window enables only later (after "Novo") is typed into the same way.
            QList<QPointer<QWidget>> desabilitados;
            for (QWidget* d = caixa; d && d != janela->parentWidget(); d = d->parentWidget())
                if (d->testAttribute(Qt::WA_Disabled)) {
                    desabilitados << d;
                    d->setEnabled(true);
                }
            confereCaixa(u"%1 %2"_s.arg(nome, onde), caixa);
            for (const QPointer<QWidget>& d : desabilitados)
                if (d)
                    d->setEnabled(false);
        }
    }

    // The text the box shows once the keys are typed into it, emptied first.
    static QString Digitado(QLineEdit* caixa, const QString& teclas)
    {
        caixa->clear();
        QTest::keyClicks(caixa, teclas);
        return caixa->text();
    }

    // The box's kind of number: the one it is kept to, else the one the digits typed form.
    void confereCaixa(const QString& onde, QLineEdit* caixa)
    {
        const QPointer<QLineEdit> vivo(caixa);
        const QString antes = caixa->text();
        int decimais = -1;
        if (CaixaDeContagem(caixa))
            decimais = 0;
        else if (const std::optional<int> d = DecimaisConferidos(caixa))
            decimais = *d;
        else {
            const QString digitado = Digitado(caixa, u"12a3"_s);
            if (!vivo)
                return;
            const qsizetype virgula = digitado.indexOf(u',');
            if (virgula >= 0 &&
                LeValorDigitado(digitado, int(digitado.size() - virgula - 1)) == 123)
                decimais = int(digitado.size() - virgula - 1);
            else if (digitado == u"123"_s) {
                // Digits kept as typed, none formed into a pattern: a count, or a code the table
                // of codes names.
                const QString longo = Digitado(caixa, u"123456789"_s);
                if (vivo && longo == u"123456789"_s.left(caixa->maxLength()) &&
                    !Codigos.contains(caixa->objectName()))
                    falhas << u"%1 takes digits as typed but is kept to no count"_s.arg(onde);
            }
            if (vivo)
                caixa->setText(antes);
        }
        if (decimais < 0 || !vivo)
            return;
        (decimais == 0 ? contagens : valores) << onde;
        for (const Texto& t : Textos) {
            for (const bool soltura : {false, true})
                if (vivo)
                    confereColado(onde, caixa, t, decimais, soltura);
            if (vivo)
                confereDigitado(onde, caixa, t, decimais);
        }
        if (vivo)
            caixa->setText(antes);
    }

    // Pasted or dropped, the text is the number it reads as, or is refused naming the box, which
    // keeps what it had.
    void confereColado(const QString& onde, QLineEdit* caixa, const Texto& t, int decimais,
                       bool soltura)
    {
        const QPointer<QLineEdit> vivo(caixa);
        const QString anterior = decimais == 0 ? u"7"_s : TextoValorCentavos(7, decimais);
        caixa->setText(anterior);
        const qsizetype antes = mensagens.mostradas().size();
        if (soltura) {
            QMimeData dados;
            dados.setText(t.texto);
            QDragEnterEvent entra(QPoint(2, 2), Qt::CopyAction, &dados, Qt::LeftButton,
                                  Qt::NoModifier);
            QDropEvent solta(QPointF(2, 2), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
            Entrega(caixa, &entra);
            Entrega(caixa, &solta);
            QCoreApplication::processEvents();
        } else {
            QApplication::clipboard()->setText(t.texto);
            caixa->selectAll();
            QTest::keyClick(caixa, Qt::Key_V, Qt::ControlModifier);
        }
        if (!vivo)
            return;
        // A point alone may separate thousands or decimals in a box of three decimals or more:
        // such a text is refused there.
        static const QRegularExpression milhar(u"^\\s*-?[1-9]\\d{0,2}\\.\\d{3}\\s*$"_s);
        const bool ambiguo = decimais >= 3 && milhar.match(t.texto).hasMatch();
        const std::optional<qint64>& lido = decimais == 0 ? t.contagem : t.centavos;
        const bool aceito = lido.has_value() && !ambiguo;
        const QString como =
            u"%1 %2 \"%3\""_s.arg(onde, soltura ? u"dropped"_s : u"pasted"_s, t.texto);
        if (aceito) {
            const qint64 numero = lido.value_or(0);
            qint64 unidades = numero;
            for (int d = 2; d < decimais; ++d)
                unidades *= 10;
            const QString mostrado =
                decimais == 0 ? TextoContagem(numero) : TextoValorCentavos(unidades, decimais);
            // A count past the box's range is refused with the range.
            if (decimais == 0 && caixa->text() == anterior &&
                mensagens.mostradas().size() == antes + 1 &&
                mensagens.mostradas().last().texto.contains(u"(aceito de "_s))
                return;
            if (caixa->text() != mostrado)
                falhas << u"%1 shows \"%2\", not \"%3\""_s.arg(como, caixa->text(), mostrado);
            else if (mensagens.mostradas().size() != antes)
                falhas << u"%1 gave a message"_s.arg(como);
            return;
        }
        if (caixa->text() != anterior)
            falhas << u"%1 shows \"%2\" where it is refused"_s.arg(como, caixa->text());
        else if (mensagens.mostradas().size() != antes + 1)
            falhas << u"%1 was refused without a message"_s.arg(como);
        else if (const QString m = mensagens.mostradas().last().texto;
                 m != caixa->property("mensagemValor").toString() &&
                 (!m.contains(NomeDaCaixa(caixa)) || NomeDaCaixa(caixa).isEmpty()))
            falhas << u"%1: the message \"%2\" does not name the box"_s.arg(como, m);
    }

    // Typed key by key and left with Tab, the box holds a number it reads as it shows, or
    // nothing.
    void confereDigitado(const QString& onde, QLineEdit* caixa, const Texto& t, int decimais)
    {
        const QPointer<QLineEdit> vivo(caixa);
        caixa->clear();
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(caixa, &entra);
        caixa->selectAll();
        QTest::keyClicks(caixa, t.texto);
        if (!vivo)
            return;
        QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(caixa, &sai);
        const QString mostrado = caixa->text();
        if (mostrado.trimmed().isEmpty())
            return;
        const std::optional<qint64> lido =
            decimais == 0 ? LeContagemDigitada(mostrado, 0, std::numeric_limits<qint64>::max())
                          : LeValorDigitado(mostrado, decimais);
        if (!lido)
            falhas << u"%1 typed \"%2\" shows \"%3\", which is no number"_s.arg(onde, t.texto,
                                                                                mostrado);
    }

    JanelasMostradas mostradas;
    QSet<QString> vistas;
    QStringList valores, contagens, falhas;
};

// A window opened by another window of its area, with that opener: the opener goes when the
// window does.
template <class Abridor, class Janela> QWidget* AbertaPor(const QString& abridor)
{
    auto* dono = dynamic_cast<Abridor*>(CriaJanela(abridor));
    if (!dono)
        return nullptr;
    dono->carrega();
    auto* janela = new Janela(dono);
    QObject::connect(janela, &QObject::destroyed, dono, &QObject::deleteLater);
    return janela;
}

TEST_F(CaixasNumericasDasJanelas, CadaCaixaDeNumeroLeOQueMostraDigitadoColadoOuSolto)
{
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        DefineProgramaAtual(programa);
        EsqueceJanelasRegistradas();
        RegistraJanelasDoSistema();
        for (const QString& nome : JanelasRegistradas())
            abre(
                NomePrograma(programa) + u':' + nome, [&] { return CriaJanela(nome); },
                ModalPeloMenu(nome, programa));
    }
    abre(
        u"frmInventario1"_s,
        [] { return AbertaPor<frmInventario, frmInventario1>(u"frmInventario"_s); }, false);
    abre(
        u"frmAltLancamentos1"_s,
        [] {
            return AbertaPor<frmAltLancamentosNew, frmAltLancamentos1>(u"frmAltLancamentosNew"_s);
        },
        false);
    abre(
        u"frmCalcRaziviv1"_s, [] { return new frmCalcRaziviv1(QDate::currentDate()); }, false);
    // The ICMS summary's second and third pages, as its first page opens them.
    abre(
        u"frmRelParamResumo02"_s,
        [] {
            return AbertaPor<frmRelParamResumo01, frmRelParamResumo02>(u"frmRelParamResumo01"_s);
        },
        false);
    abre(
        u"frmRelParamResumosP9"_s, [] { return TerceiraPaginaDoResumo(); }, false);

    RecordProperty("caixasDeValor", valores.join(u' ').toStdString());
    RecordProperty("caixasDeContagem", contagens.join(u' ').toStdString());
    std::cerr << "amount boxes: " << valores.size() << ", count boxes: " << contagens.size() << "\n"
              << valores.join(u'\n').toStdString() << "\n--\n"
              << contagens.join(u'\n').toStdString() << "\n";
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

} // namespace
