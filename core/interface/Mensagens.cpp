#include "Mensagens.h"

#include "MensagensEmTransacao.h"
#include "core/banco/TransacaoAberta.h"

#include <QApplication>
#include <QMessageBox>
#include <QMutex>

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
} // namespace

RespostaMensagem Mensagem(const QString& texto, BotoesMensagem botoes, IconeMensagem icone,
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
        return roteiroAtual->atende(texto, botoes, icone, titulo);
    QMessageBox caixa(Icone(icone), titulo, texto, Botoes(botoes), QApplication::activeWindow());
    // Texts carry names and values from the database: never read them as markup.
    caixa.setTextFormat(Qt::PlainText);
    return Resposta(caixa.exec());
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
                                          IconeMensagem icone, const QString& titulo)
{
    const RespostaMensagem r =
        respostas_.isEmpty() ? PrimeiroBotao(botoes) : respostas_.takeFirst();
    mostradas_.append({texto, titulo, botoes, icone, r});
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
