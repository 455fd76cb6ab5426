#include "Mensagens.h"

#include "DonoDaJanela.h"
#include "MensagensEmTransacao.h"
#include "core/banco/TransacaoAberta.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
RoteiroMensagens* roteiroAtual = nullptr;

QMutex guardaEmTransacao;

QMutex guardaUltima;
QString& Ultima()
{
    static QString texto;
    return texto;
}
QStringList& EmTransacao()
{
    static QStringList textos;
    return textos;
}

QMessageBox::StandardButtons Botoes(BotoesMensagem b)
{
    switch (b) {
    case BotoesMensagem::Ok:
        return QMessageBox::Ok;
    case BotoesMensagem::OkCancelar:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case BotoesMensagem::SimNao:
        return QMessageBox::Yes | QMessageBox::No;
    case BotoesMensagem::SimNaoCancelar:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon Icone(IconeMensagem i)
{
    switch (i) {
    case IconeMensagem::Nenhum:
        return QMessageBox::NoIcon;
    case IconeMensagem::Informacao:
        return QMessageBox::Information;
    case IconeMensagem::Exclamacao:
        return QMessageBox::Warning;
    case IconeMensagem::Critico:
        return QMessageBox::Critical;
    case IconeMensagem::Pergunta:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

RespostaMensagem Resposta(int botao)
{
    switch (botao) {
    case QMessageBox::Yes:
        return RespostaMensagem::Sim;
    case QMessageBox::No:
        return RespostaMensagem::Nao;
    case QMessageBox::Cancel:
        return RespostaMensagem::Cancelar;
    default:
        return RespostaMensagem::Ok;
    }
}

RespostaMensagem PrimeiroBotao(BotoesMensagem b)
{
    return b == BotoesMensagem::SimNao || b == BotoesMensagem::SimNaoCancelar
               ? RespostaMensagem::Sim
               : RespostaMensagem::Ok;
}
// Once a box closes, the window it stood over becomes active again in a later turn of the event
// loop, and a work window's frame then puts the focus where it had it before the box, or on its
// first control. The focus stays where the program put it meanwhile (the box a refusal names):
// the control the window held when it became active takes the focus back after the activation.
class FocoDepoisDaCaixa : public QObject {
public:
    explicit FocoDepoisDaCaixa(QWidget* janela) : janela_(janela)
    {
        qApp->installEventFilter(this);
        // A window that never becomes active again leaves nothing behind.
        QTimer::singleShot(5000, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() != QEvent::WindowActivate || objeto != janela_.data())
            return false;
        qApp->removeEventFilter(this);
        const QPointer<QWidget> alvo = janela_->focusWidget();
        QTimer::singleShot(0, this, [this, alvo] {
            if (alvo && alvo->isVisible() && alvo->isEnabled() && !alvo->hasFocus() &&
                alvo->window()->isActiveWindow())
                alvo->setFocus(Qt::ActiveWindowFocusReason);
            deleteLater();
        });
        return false;
    }

private:
    QPointer<QWidget> janela_;
};
// The box on the screen over the program's window (DonoDaJanela), which is active again once
// the box closed; after fechaEm milliseconds (when not negative) it is accepted, as a reader
// closes it, and aoMostrar sees it once it is up.
RespostaMensagem CaixaNaTela(const QString& texto, BotoesMensagem botoes, IconeMensagem icone,
                             const QString& titulo, const QString& detalhes, int fechaEm = -1,
                             const std::function<void(QWidget*)>& aoMostrar = {})
{
    const QPointer<QWidget> janela = DonoDaJanela();
    QMessageBox caixa(Icone(icone), titulo, texto, Botoes(botoes), janela);
    // Texts carry names and values from the database: never read them as markup.
    caixa.setTextFormat(Qt::PlainText);
    if (!detalhes.isEmpty()) {
        // The details area scrolls; it opens with the box, by the box's own button.
        caixa.setDetailedText(detalhes);
        QTimer::singleShot(0, &caixa, [&caixa] {
            for (QAbstractButton* b : caixa.buttons())
                if (caixa.buttonRole(b) == QMessageBox::ActionRole)
                    b->click();
        });
    }
    if (aoMostrar)
        QTimer::singleShot(fechaEm >= 0 ? fechaEm / 2 : 0, &caixa,
                           [&caixa, &aoMostrar] { aoMostrar(&caixa); });
    if (fechaEm >= 0)
        QTimer::singleShot(fechaEm, &caixa, &QMessageBox::accept);
    const int botao = caixa.exec();
    GuardaFocoDepoisDaCaixa(janela);
    VoltaAoDono(janela);
    return Resposta(botao);
}

} // namespace

RespostaMensagem Mensagem(const QString& texto, BotoesMensagem botoes, IconeMensagem icone,
                          const QString& titulo)
{
    return MensagemComDetalhes(texto, {}, botoes, icone, titulo);
}

RespostaMensagem MensagemComDetalhes(const QString& texto, const QString& detalhes,
                                     BotoesMensagem botoes, IconeMensagem icone,
                                     const QString& titulo)
{
    if (HaTransacaoAberta()) {
        const QMutexLocker trava(&guardaEmTransacao);
        EmTransacao() << texto;
    }
    {
        const QMutexLocker trava(&guardaUltima);
        Ultima() = texto;
    }
    if (roteiroAtual)
        return roteiroAtual->atende(texto, botoes, icone, titulo, detalhes);
    return CaixaNaTela(texto, botoes, icone, titulo, detalhes);
}

void GuardaFocoDepoisDaCaixa(QWidget* janela)
{
    if (janela && qApp)
        new FocoDepoisDaCaixa(janela);
}

QString SoAposEncerramento(const QString& sujeito, const QString& participio)
{
    QString frase = sujeito;
    frase[0] = frase[0].toUpper();
    QString concorda = participio;
    if (sujeito.startsWith(QStringLiteral("a ")))
        concorda.back() = u'a';
    return frase + QStringLiteral(" só pode ser ") + concorda +
           QStringLiteral(" após o encerramento do exercício.");
}

void AvisaSemExercicioEncerrado(const QString& demonstracao)
{
    Mensagem(QStringLiteral("Não existe nenhum exercício encerrado.\r") +
                 SoAposEncerramento(demonstracao, QStringLiteral("calculado")),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao, RegimePrograma(ProgramaAtual()));
}

QString UltimaMensagem()
{
    const QMutexLocker trava(&guardaUltima);
    return Ultima();
}

RoteiroMensagens::RoteiroMensagens() : anterior_(roteiroAtual)
{
    roteiroAtual = this;
}

RoteiroMensagens::RoteiroMensagens(QList<RespostaMensagem> respostas) : RoteiroMensagens()
{
    respostas_ = std::move(respostas);
}

RoteiroMensagens::~RoteiroMensagens()
{
    roteiroAtual = anterior_;
}

QStringList RoteiroMensagens::textos() const
{
    QStringList t;
    for (const MensagemMostrada& m : mostradas_)
        t << m.texto;
    return t;
}

RespostaMensagem RoteiroMensagens::atende(const QString& texto, BotoesMensagem botoes,
                                          IconeMensagem icone, const QString& titulo,
                                          const QString& detalhes)
{
    const RespostaMensagem r =
        respostas_.isEmpty() ? PrimeiroBotao(botoes) : respostas_.takeFirst();
    mostradas_.append({texto, titulo, botoes, icone, r, detalhes});
    if (naTelaPor_ >= 0)
        CaixaNaTela(texto, botoes, icone, titulo, detalhes, naTelaPor_, naTelaAoMostrar_);
    if (aoMostrar_)
        aoMostrar_(mostradas_.last());
    return r;
}

QStringList MensagensEmTransacao()
{
    const QMutexLocker trava(&guardaEmTransacao);
    return EmTransacao();
}

void EsqueceMensagensEmTransacao()
{
    const QMutexLocker trava(&guardaEmTransacao);
    EmTransacao().clear();
}
