#include "frmCopiaPlano.h"

#include "chart/apoio/JanelasApoio.h"
#include "chart/plano/ArvorePlano.h"
#include "chart/plano/MensagensPlano.h"
#include "chart/plano/OperacoesPlano.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/programa/EstadoPrograma.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

void MensagemSucesso(const QString& texto)
{
    Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Informacao, QStringLiteral("Sucesso!"));
}

// Only a company's own account outside 2.4.1 and 1.1.4 can be copied.
bool PodeCopiar(const QTreeWidgetItem* no)
{
    const std::optional<NiveisConta> n = NiveisDoCodigo(SeparaRotulo(no->text(0)).codigo);
    if (!n || !EhConta(*n) || no->data(0, PapelEmpresaPlano).toInt() == 0)
        return false;
    const int grupo = (*n)[0] * 100 + (*n)[1] * 10 + (*n)[2];
    return grupo != 241 && grupo != 114;
}

} // namespace

frmCopiaPlano::frmCopiaPlano(QWidget* parent)
    : FormularioDialogo(parent),
      lblTitulo(Rotulo(QStringLiteral("lblTitulo"),
                       QStringLiteral("Importação de Contas entre Empresas"))),
      Label1(Rotulo(QStringLiteral("Label1"),
                    QStringLiteral("Selecione o plano de contas da empresa desejada"))),
      cboEmpresa(Nomeado(new QComboBox, QStringLiteral("cboEmpresa"))),
      trvPlanos(Nomeado(new QTreeWidget, QStringLiteral("trvPlanos"))),
      cmdCopiaConta(
          Nomeado(new QPushButton(QStringLiteral("Importar")), QStringLiteral("cmdCopiaConta"))),
      cmdPlano(
          Nomeado(new QPushButton(QStringLiteral("Plano de Contas")), QStringLiteral("cmdPlano"))),
      cmdCancelar(Nomeado(new QPushButton(QStringLiteral("Fechar")), QStringLiteral("cmdCancelar")))
{
    setObjectName(QStringLiteral("frmCopiaPlano"));
    setWindowTitle(QStringLiteral("Plano de contas - Cópia"));
    setMinimumSize(677, 466);
    QFont titulo = lblTitulo->font();
    titulo.setBold(true);
    titulo.setPointSize(titulo.pointSize() + 3);
    lblTitulo->setFont(titulo);
    cmdCopiaConta->setToolTip(QStringLiteral("Salva dados"));
    trvPlanos->setHeaderHidden(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo);
    layout->addWidget(Label1);
    layout->addWidget(cboEmpresa);
    layout->addWidget(trvPlanos, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(cmdCopiaConta);
    botoes->addWidget(cmdPlano);
    botoes->addStretch();
    botoes->addWidget(cmdCancelar);
    layout->addLayout(botoes);

    connect(cboEmpresa, &QComboBox::activated, this, &frmCopiaPlano::carregaEmpresa);
    connect(trvPlanos, &QTreeWidget::itemChanged, this, &frmCopiaPlano::confereMarca);
    connect(cmdCopiaConta, &QPushButton::clicked, this, &frmCopiaPlano::importar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdPlano, &QPushButton::clicked, this, [this] {
        reject();
        if (QWidget* plano = CriaJanelaDisponivel(QStringLiteral("frmPlano")))
            MostraJanela(plano, false);
    });
}

void frmCopiaPlano::aoAtivar()
{
    if (cboEmpresa->count() > 0)
        return;
    QApplication::processEvents();
    try {
        const QString tipo = ValorSQL(ConexaoBanco,
                                      QStringLiteral("SELECT tipoatividade FROM empresas "
                                                     "WHERE codigo_empresa = ?"),
                                      {CodEmpresaAtual})
                                 .toString();
        const bool familiaServicos = tipo == QLatin1String("SE") || tipo == QLatin1String("SF");
        QSqlQuery q = ExecutaSQL(
            ConexaoBanco,
            QStringLiteral("SELECT codigo_empresa, nome_empresa FROM empresas WHERE ") +
                RegimeAtual().ordinario +
                (familiaServicos ? QStringLiteral(" = TRUE AND tipoatividade IN ('SF', 'SE')")
                                 : QStringLiteral(" = TRUE AND tipoatividade IN ('IN', 'CO', "
                                                  "'RU')")) +
                QStringLiteral(" AND codigo_empresa NOT IN (0, 30, ?) ORDER BY codigo_empresa"),
            {CodEmpresaAtual});
        while (q.next())
            cboEmpresa->addItem(q.value(0).toString() + QStringLiteral(" - ") +
                                    q.value(1).toString(),
                                q.value(0).toInt());
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
    }
    cboEmpresa->setCurrentIndex(-1);
}

void frmCopiaPlano::carregaEmpresa()
{
    if (cboEmpresa->currentText().isEmpty())
        return;
    OpcoesArvorePlano o;
    o.regime = RegimeAtual();
    o.variante = VarianteAtual();
    o.empresa = cboEmpresa->currentData().toInt();
    try {
        const QSignalBlocker bloqueio(trvPlanos);
        PreencheArvorePlano(trvPlanos, LeArvorePlano(ConexaoBanco, o));
        for (QTreeWidgetItemIterator it(trvPlanos); *it; ++it) {
            (*it)->setFlags((*it)->flags() | Qt::ItemIsUserCheckable);
            (*it)->setCheckState(0, Qt::Unchecked);
        }
        if (QTreeWidgetItem* raiz = trvPlanos->topLevelItem(0); raiz && raiz->childCount() > 0)
            trvPlanos->setCurrentItem(raiz->child(0));
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
    }
}

void frmCopiaPlano::confereMarca(QTreeWidgetItem* no)
{
    trvPlanos->setCurrentItem(no);
    if (no->checkState(0) == Qt::Checked && !PodeCopiar(no)) {
        const QSignalBlocker bloqueio(trvPlanos);
        no->setCheckState(0, Qt::Unchecked);
    }
}

void frmCopiaPlano::importar()
{
    if (cboEmpresa->currentText().isEmpty()) {
        Mensagem(QStringLiteral("Por favor, selecione uma empresa para efetuar a cópia!"),
                 BotoesMensagem::Ok, IconeMensagem::Informacao, QStringLiteral("Aviso!"));
        return;
    }
    const ChartEmpresa destino{RegimeAtual(), VarianteAtual(), CodEmpresaAtual, true};
    // The group created in this run for each source group, by its first four numbers.
    QHash<QString, int> gruposCriados;
    try {
        for (QTreeWidgetItemIterator it(trvPlanos); *it; ++it) {
            QTreeWidgetItem* no = *it;
            if (no->checkState(0) != Qt::Checked || !PodeCopiar(no))
                continue;
            trvPlanos->setCurrentItem(no);
            const PartesRotulo partes = SeparaRotulo(no->text(0));
            NiveisConta n = *NiveisDoCodigo(partes.codigo);
            const QString grupo = CodigoConta({n[0], n[1], n[2], n[3], 0});
            if (gruposCriados.contains(grupo))
                n[3] = gruposCriados.value(grupo);
            if (gruposCriados.contains(grupo) || ExisteGrupoPlano(ConexaoBanco, destino, n)) {
                CopiaContaNoGrupo(ConexaoBanco, destino, n, partes.nome);
                continue;
            }
            if (!PerguntaCriaNivel(n))
                return;
            const std::optional<GrupoCriado> criado =
                CopiaContaComGrupoNovo(ConexaoBanco, destino, n, partes.nome);
            if (!criado) {
                MensagemNivel3Ausente(n);
                return;
            }
            gruposCriados.insert(grupo, criado->n4);
            MensagemSucesso(QStringLiteral("Contas copiadas com sucesso!"));
        }
    } catch (const ErroBanco& e) {
        MensagemErroBanco(e);
        return;
    }
    MensagemSucesso(QStringLiteral("Processo de cópia concluído com sucesso!"));
}
