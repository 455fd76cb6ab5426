#pragma once

#include <functional>

#include <QString>
#include <QStringList>

// Every message box of the suite goes through Mensagem. Tests install a RoteiroMensagens, which
// answers the next boxes from its list and records what each box showed, without a window.

class QWidget;

enum class BotoesMensagem { Ok, OkCancelar, SimNao, SimNaoCancelar };
enum class IconeMensagem { Nenhum, Informacao, Exclamacao, Critico, Pergunta };
enum class RespostaMensagem { Ok, Cancelar, Sim, Nao };

RespostaMensagem Mensagem(const QString& texto, BotoesMensagem botoes = BotoesMensagem::Ok,
                          IconeMensagem icone = IconeMensagem::Informacao,
                          const QString& titulo = QStringLiteral("Aviso"));

// A box whose text is a short summary, with a long account under it in a details area of a few
// lines that scrolls, shown open: the box fits the screen and its buttons stay in sight however
// long the account is.
RespostaMensagem MensagemComDetalhes(const QString& texto, const QString& detalhes,
                                     BotoesMensagem botoes = BotoesMensagem::Ok,
                                     IconeMensagem icone = IconeMensagem::Informacao,
                                     const QString& titulo = QStringLiteral("Aviso"));

// The sentence of a box that refuses a statement or file before its year is closed, its subject
// given with its article, its participle agreeing: ("a ECF", "gerado") -> "A ECF só pode ser
// gerada após o encerramento do exercício."
QString SoAposEncerramento(const QString& sujeito, const QString& participio);

// The box of a statement or book that needs a closed year when the company has none.
void AvisaSemExercicioEncerrado(const QString& demonstracao);

// Called once a box over that window closed: when the window becomes active again, the focus
// stays on the control the program gave it meanwhile (the box a refusal names), not where the
// window's frame would put it back.
void GuardaFocoDepoisDaCaixa(QWidget* janela);

// The text of the last box of this run (one a test's script answered included), so a box that
// would repeat what the user has just read can be left out.
QString UltimaMensagem();

// One box as it was shown.
struct MensagemMostrada {
    QString texto;
    QString titulo;
    BotoesMensagem botoes;
    IconeMensagem icone;
    RespostaMensagem resposta;
    QString detalhes; // the details area's text (MensagemComDetalhes)
};

// While alive, answers boxes with the queued answers (then with the first button: Ok or Sim) and
// records them. Scripts nest: the newest one answers.
class RoteiroMensagens {
public:
    RoteiroMensagens();
    explicit RoteiroMensagens(QList<RespostaMensagem> respostas);
    ~RoteiroMensagens();
    RoteiroMensagens(const RoteiroMensagens&) = delete;
    RoteiroMensagens& operator=(const RoteiroMensagens&) = delete;

    void responde(RespostaMensagem resposta) { respostas_.append(resposta); }
    // Runs while each box is up (a test looks at the screen behind it).
    void aoMostrar(std::function<void(const MensagemMostrada&)> f) { aoMostrar_ = std::move(f); }
    // Also shows each box on the screen as the program shows it, closed after ms milliseconds
    // as the user reads it (what a real box does to the windows behind it); the answer recorded
    // stays the script's. While it is up, naTelaAoMostrar sees the box (a test measures it).
    void naTela(int ms) { naTelaPor_ = ms; }
    void naTelaAoMostrar(std::function<void(QWidget* caixa)> f) { naTelaAoMostrar_ = std::move(f); }
    const QList<MensagemMostrada>& mostradas() const { return mostradas_; }
    QStringList textos() const;

    // Called by Mensagem while this script is installed.
    RespostaMensagem atende(const QString& texto, BotoesMensagem botoes, IconeMensagem icone,
                            const QString& titulo, const QString& detalhes = {});

private:
    QList<RespostaMensagem> respostas_;
    QList<MensagemMostrada> mostradas_;
    RoteiroMensagens* anterior_ = nullptr;
    std::function<void(const MensagemMostrada&)> aoMostrar_;
    int naTelaPor_ = -1;
    std::function<void(QWidget*)> naTelaAoMostrar_;
};
