#include "AvisoMigracoes.h"

#include "core/banco/Conexao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <exception>

namespace {

// The progress window: neither Esc nor the window's frame closes it.
class JanelaMigracoes : public QProgressDialog {
public:
    JanelaMigracoes()
    {
        setObjectName(QStringLiteral("dlgMigracoes"));
        setWindowTitle(QApplication::applicationName());
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setCancelButton(nullptr);
        setWindowModality(Qt::ApplicationModal);
        setMinimumDuration(0);
        setAutoClose(false);
        setAutoReset(false);
        setMinimumWidth(560);
        relogio_.start();
        connect(&tique_, &QTimer::timeout, this, [this] { escreve(); });
        tique_.start(1000);
        mostra({});
    }

    void mostra(const ProgressoEsquema& p)
    {
        progresso_ = p;
        if (p.aguardando || p.total == 0)
            setRange(0, 0);
        else {
            setRange(0, p.total);
            setValue(p.feitos);
        }
        escreve();
        show();
    }

    void reject() override {}

protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }

private:
    void escreve() { setLabelText(TextoAvisoMigracoes(progresso_, relogio_.elapsed() / 1000)); }

    ProgressoEsquema progresso_;
    QElapsedTimer relogio_;
    QTimer tique_;
};

void Executa(const TrabalhoMigracoes& trabalho)
{
    JanelaMigracoes janela;
    std::exception_ptr erro;
    QEventLoop laco;
    QThread* linha = QThread::create([&trabalho, &janela, &erro] {
        try {
            trabalho([&janela](const ProgressoEsquema& p) {
                QMetaObject::invokeMethod(
                    &janela, [&janela, p] { janela.mostra(p); }, Qt::QueuedConnection);
            });
        } catch (...) {
            erro = std::current_exception();
        }
    });
    QObject::connect(linha, &QThread::finished, &laco, &QEventLoop::quit);
    linha->start();
    laco.exec(QEventLoop::ExcludeUserInputEvents);
    linha->wait();
    delete linha;
    if (erro)
        std::rethrow_exception(erro);
}

} // namespace

QString TextoAvisoMigracoes(const ProgressoEsquema& p, qint64 segundos)
{
    QString texto = p.novo ? QStringLiteral("Criando o banco de dados do sistema.")
                           : QStringLiteral("Atualizando o banco de dados para esta versão "
                                            "do sistema.");
    texto += QStringLiteral("\nNão feche o programa nem desligue o computador até o fim: "
                            "interrompido, o trabalho recomeça do início na próxima "
                            "abertura.\n\n");
    if (p.aguardando)
        texto += QStringLiteral("Aguardando outro programa que está atualizando o mesmo banco de "
                                "dados...");
    else if (p.versao == 0)
        texto += QStringLiteral("Preparando...");
    else
        texto += QStringLiteral("Etapa %1 (%2): passo %3 de %4.")
                     .arg(p.versao)
                     .arg(p.nome)
                     .arg(p.feitos)
                     .arg(p.total);
    return texto + QStringLiteral("\nTempo decorrido: %1:%2")
                       .arg(segundos / 60)
                       .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

void InstalaAvisoMigracoes()
{
    DefineExecucaoMigracoes(Executa);
}
