#include "frmExemploPlano.h"

#include "chart/apoio/JanelasApoio.h"
#include "chart/plano/ContaPlano.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/ControlesNomeados.h"
#include "core/programa/EstadoPrograma.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlQuery>
#include <QStackedLayout>
#include <QVBoxLayout>

frmExemploPlano::frmExemploPlano(QWidget* parent)
    : Formulario(parent), txtIndex(Nomeado(new QLineEdit, QStringLiteral("txtIndex"))),
      cmdVoltar(Nomeado(new QPushButton(QStringLiteral("<")), QStringLiteral("cmdVoltar"))),
      cmdAvancar(Nomeado(new QPushButton(QStringLiteral(">")), QStringLiteral("cmdAvancar"))),
      cmdFechar(Nomeado(new QPushButton(QStringLiteral("Fechar")), QStringLiteral("cmdFechar")))
{
    setObjectName(QStringLiteral("frmExemploPlano"));
    setWindowTitle(QStringLiteral("Modelo/Exemplo - Plano de Contas"));
    auto* paginas = new QStackedLayout;
    paginas->setStackingMode(QStackedLayout::StackAll);
    for (int i = 0; i <= UltimaPagina; ++i) {
        QLabel* pagina = Rotulo(QStringLiteral("img%1").arg(i));
        pagina->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        pagina->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        pagina->setAutoFillBackground(true);
        img.append(pagina);
        paginas->addWidget(pagina);
    }
    txtIndex->setReadOnly(true);
    txtIndex->setFixedWidth(40);
    // A page longer than the window scrolls, so the window fits a small screen.
    auto* conteudo = new QWidget;
    conteudo->setLayout(paginas);
    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(conteudo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rolagem, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cmdVoltar);
    botoes->addWidget(txtIndex);
    botoes->addWidget(cmdAvancar);
    botoes->addStretch();
    botoes->addWidget(cmdFechar);
    layout->addLayout(botoes);
    resize(640, 700);
    connect(cmdAvancar, &QPushButton::clicked, this, [this] { mostraPagina(pagina_ + 1); });
    connect(cmdVoltar, &QPushButton::clicked, this, [this] { mostraPagina(pagina_ - 1); });
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
    mostraPagina(0);
}

void frmExemploPlano::aoCarregar()
{
    QStringList linhas;
    try {
        QSqlQuery q =
            ExecutaSQL(ConexaoBanco, QStringLiteral("SELECT N1, N2, N3, N4, N5, Descricao FROM "
                                                    "planoLPSS WHERE codempresa = 0 AND SS = TRUE "
                                                    "ORDER BY N1, N2, N3, N4, N5"));
        while (q.next()) {
            const NiveisConta n{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(),
                                q.value(3).toInt(), q.value(4).toInt()};
            linhas << QString(2 * (NivelConta(n) - 1), u' ') +
                          RotuloConta(n, q.value(5).toString());
        }
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
    }
    const qsizetype porPagina = (linhas.size() + UltimaPagina) / (UltimaPagina + 1);
    for (int i = 0; i <= UltimaPagina; ++i)
        img[i]->setText(linhas.mid(i * porPagina, porPagina).join(u'\n'));
}

void frmExemploPlano::mostraPagina(int pagina)
{
    pagina_ = qBound(0, pagina, int(UltimaPagina));
    txtIndex->setText(QString::number(pagina_));
    for (int i = 0; i <= UltimaPagina; ++i)
        img[i]->setVisible(i == pagina_);
    cmdVoltar->setEnabled(pagina_ > 0);
    cmdAvancar->setEnabled(pagina_ < UltimaPagina);
}
