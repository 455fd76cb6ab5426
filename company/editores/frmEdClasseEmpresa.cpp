#include "editores/frmEdClasseEmpresa.h"

#include "banco/ErroBanco.h"
#include "banco/ExecutaSQL.h"
#include "banco/Recordset.h"
#include "comum/Campos.h"
#include "comum/DadosEmpresa.h"
#include "editores/FechaEditor.h"
#include "interface/CentralizaJanela.h"
#include "interface/Mensagens.h"
#include "interface/mod_Formatacao.h"
#include "programa/EstadoPrograma.h"
#include "programa/mod_Inicializacao.h"
#include "seletores/SeletoresEmpresa.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString Aviso = QStringLiteral("Aviso");

QString Valor(double v)
{
    QString texto = QString::number(v, 'f', 2);
    return FormataValor(texto);
}

bool Falha(const QString& texto, IconeMensagem icone, QWidget* foco)
{
    Mensagem(texto, BotoesMensagem::Ok, icone, Aviso);
    if (foco)
        foco->setFocus();
    return false;
}

// The position whose text the stored value holds, the later find prevailing; -1 for none.
int PosicaoPorTrecho(const QString& valor, const QStringList& trechos)
{
    int posicao = -1;
    for (int i = 0; i < trechos.size(); ++i)
        if (valor.contains(trechos[i], Qt::CaseInsensitive))
            posicao = i;
    return posicao;
}

const QStringList TiposEditor = {QStringLiteral("IN"), QStringLiteral("CO"), QStringLiteral("SE"),
                                 QStringLiteral("RU")};

} // namespace

QString BuscaSituacaoCNAE(const QString& subclasse)
{
    return ValorSQL(ConexaoBanco,
                    QStringLiteral("SELECT tervano FROM cnae WHERE subclasse = ? ORDER BY codigo "
                                   "LIMIT 1"),
                    {subclasse})
        .toString();
}

frmEdClasseEmpresa::frmEdClasseEmpresa(QWidget* parent)
    : Formulario(parent), txtEmpresa_CodNatJur(CaixaMascara(QStringLiteral("txtEmpresa_CodNatJur"),
                                                            6, MascaraNaturezaJuridicaKeyPress)),
      imgNJ(Rotulo(QStringLiteral("imgNJ"), QStringLiteral("(?)"))),
      cmdEmpresa_LocCadNatJur(
          Botao(QStringLiteral("cmdEmpresa_LocCadNatJur"), QStringLiteral("&Localizar..."))),
      txtEmpresa_CNAE(CaixaMascara(QStringLiteral("txtEmpresa_CNAE"), 9, MascaraCNAEKeyPress)),
      imgCNAE(Rotulo(QStringLiteral("imgCNAE"), QStringLiteral("(?)"))),
      cmdEmpresa_LocCNAE(
          Botao(QStringLiteral("cmdEmpresa_LocCNAE"), QStringLiteral("L&ocalizar..."))),
      cboTipoAtividade(Lista(QStringLiteral("cboTipoAtividade"), TiposAtividade().mid(0, 4))),
      cboAnexo(Lista(QStringLiteral("cboAnexo"), ListaAnexos(), true)),
      cboEnquadramento(Lista(
          QStringLiteral("cboEnquadramento"),
          {QStringLiteral("ME - Microempresa"), QStringLiteral("EPP - Empresa de pequeno porte")})),
      cboEnquadramentoE(Lista(
          QStringLiteral("cboEnquadramentoE"),
          {QStringLiteral("ME - Microempresa"), QStringLiteral("EPP - Empresa de pequeno porte"),
           QStringLiteral("Modalidade geral"), QStringLiteral("Nenhuma Delas")})),
      txtInicioAtividade(
          CaixaMascara(QStringLiteral("txtInicioAtividade"), 10, MascaraDataKeyPress)),
      txtCapital(CaixaMascara(QStringLiteral("txtCapital"), 20, MascaraValorKeyPress)),
      txtAtivosExt(CaixaMascara(QStringLiteral("txtAtivosExt"), 20, MascaraValorKeyPress)),
      optPAES(new QRadioButton(QStringLiteral("PAES"))),
      optREFIS(new QRadioButton(QStringLiteral("REFIS"))),
      optNenhum(new QRadioButton(QStringLiteral("NENHUM"))),
      cmdSalvar(Botao(QStringLiteral("cmdSalvar"), QStringLiteral("&Salvar"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"))),
      cmdRetornar(Botao(QStringLiteral("cmdRetornar"), QStringLiteral("<< &Retornar"))),
      cmdAvancar(Botao(QStringLiteral("cmdAvancar"), QStringLiteral("&Avançar >>")))
{
    setObjectName(QStringLiteral("frmEdClasseEmpresa"));
    setWindowTitle(QStringLiteral(" Varnel - Dados de enquadramento da empresa"));
    optPAES->setObjectName(QStringLiteral("optPAES"));
    optREFIS->setObjectName(QStringLiteral("optREFIS"));
    optNenhum->setObjectName(QStringLiteral("optNenhum"));
    txtEmpresa_CodNatJur->setReadOnly(true);
    for (QWidget* c : std::initializer_list<QWidget*>{
             txtEmpresa_CodNatJur, txtEmpresa_CNAE, cboTipoAtividade, cboAnexo, cboEnquadramento,
             cboEnquadramentoE, txtInicioAtividade, txtCapital})
        PintaObrigatorio(c, true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Titulo(QStringLiteral("lblEmpresa_TituloNatJurCNAE"),
                             QStringLiteral("Dados de classificação da empresa")));
    layout->addWidget(Rotulo(QStringLiteral("lblSubTitulo"),
                             QStringLiteral("Códigos de enquadramento, atividades restritivas, "
                                            "descrição da atividade segundo o contrato e "
                                            "enquadramento fiscal")));
    auto* campos = new QWidget;
    GradeCampos g(campos);
    g.campo(QStringLiteral("Natureza Jurídica"), txtEmpresa_CodNatJur,
            QStringLiteral("llblEmpresa_NatJur"));
    auto* nj = new QWidget;
    auto* linhaNj = new QHBoxLayout(nj);
    linhaNj->addWidget(imgNJ);
    linhaNj->addWidget(cmdEmpresa_LocCadNatJur);
    g.campo(QString(), nj);
    g.campo(QStringLiteral("Digite ou localize o CNAE"), txtEmpresa_CNAE,
            QStringLiteral("lblEmpresa_CodCNAE"));
    auto* cnae = new QWidget;
    auto* linhaCnae = new QHBoxLayout(cnae);
    linhaCnae->addWidget(imgCNAE);
    linhaCnae->addWidget(cmdEmpresa_LocCNAE);
    g.campo(QString(), cnae);
    g.campo(QStringLiteral("Tipo de atividade"), cboTipoAtividade, QStringLiteral("Label1"));
    g.campo(QStringLiteral("Em que Anexo está a empresa?"), cboAnexo, QStringLiteral("Label4"));
    g.campo(QStringLiteral("Enquadramento Fiscal"), cboEnquadramento,
            QStringLiteral("lblEnquadramento"));
    g.campo(QStringLiteral("Enquadramento Estadual"), cboEnquadramentoE,
            QStringLiteral("lblEnquadramentoE"));
    g.campo(QStringLiteral("Início da atividade"), txtInicioAtividade, QStringLiteral("lblInicio"));
    g.campo(QStringLiteral("Capital social da empresa"), txtCapital, QStringLiteral("lblCapital"));
    g.campo(QStringLiteral("Valor em ativos no exterior"), txtAtivosExt,
            QStringLiteral("lblAtivosExt"));
    layout->addWidget(campos);
    layout->addWidget(new QLabel(QStringLiteral(" Se esta empresa possui parcelamentos, assinale "
                                                "a opção correspondente ")));
    auto* parcelamentos = new QHBoxLayout;
    for (QRadioButton* o : {optPAES, optREFIS, optNenhum})
        parcelamentos->addWidget(o);
    layout->addLayout(parcelamentos);
    layout->addStretch();
    cmdRetornar->hide();
    cmdAvancar->hide();
    layout->addLayout(LinhaBotoes({cmdRetornar, cmdAvancar, cmdSalvar, cmdFechar}));

    connect(cmdEmpresa_LocCNAE, &QPushButton::clicked, this,
            &frmEdClasseEmpresa::cmdEmpresa_LocCNAE_Click);
    connect(cmdEmpresa_LocCadNatJur, &QPushButton::clicked, this,
            &frmEdClasseEmpresa::cmdEmpresa_LocCadNatJur_Click);
    connect(txtEmpresa_CNAE, &QLineEdit::editingFinished, this, [this] {
        if (txtEmpresa_CNAE->text().isEmpty()) {
            txtEmpresa_CNAE->setToolTip(QString());
            imgCNAE->setToolTip(QString());
        }
    });
    connect(cmdSalvar, &QPushButton::clicked, this, &frmEdClasseEmpresa::cmdSalvar_Click);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { FechaEditor(this); });
}

void frmEdClasseEmpresa::aoAtivar()
{
    CentralizaJanela(this);
}

// A code whose activity is exclusive to the state framing empties and disables that list; the
// value is stored only by "&Salvar".
void frmEdClasseEmpresa::aplicaExclusiva(const QString& cnae, bool escolhida)
{
    Recordset rs;
    rs.open(ConexaoBanco, QStringLiteral("SELECT exclusiva FROM cnae WHERE subclasse = ?"), {cnae});
    if (rs.recordCount() == 1 && rs.field(QStringLiteral("exclusiva")).toBool()) {
        cboEnquadramentoE->clear();
        cboEnquadramentoE->setEnabled(false);
        return;
    }
    if (escolhida)
        cboEnquadramentoE->setEnabled(true);
    if (cboEnquadramentoE->count() == 0) {
        cboEnquadramentoE->addItems({QStringLiteral("ME - Microempresa"),
                                     QStringLiteral("EPP - Empresa de pequeno porte"),
                                     QStringLiteral("Modalidade geral")});
        cboEnquadramentoE->setCurrentIndex(2);
    }
}

void frmEdClasseEmpresa::aoCarregar()
{
    try {
        Recordset rs;
        rs.open(ConexaoBanco, QStringLiteral("SELECT * FROM empresas WHERE codigo_empresa = ?"),
                {CodEmpresaAtual});
        if (rs.eof())
            return;
        const auto t = [&rs](const char* c) { return rs.text(QString::fromLatin1(c)); };
        const QString parcelamento = t("parcelamento");
        (parcelamento == QLatin1String("REFIS")  ? optREFIS
         : parcelamento == QLatin1String("PAES") ? optPAES
                                                 : optNenhum)
            ->setChecked(true);
        txtAtivosExt->setText(Valor(rs.field(QStringLiteral("ativosext")).toDouble()));
        txtEmpresa_CodNatJur->setText(t("codigo_natjur"));
        const QString natureza =
            ValorSQL(ConexaoBanco, QStringLiteral("SELECT descricao FROM cnj WHERE codigo = ?"),
                     {t("codigo_natjur")})
                .toString();
        txtEmpresa_CodNatJur->setToolTip(natureza);
        imgNJ->setToolTip(natureza);
        txtEmpresa_CNAE->setText(t("codigo_cnae"));
        const QString atividade =
            ValorSQL(ConexaoBanco,
                     QStringLiteral("SELECT denominacao FROM cnae WHERE subclasse = ?"),
                     {t("codigo_cnae")})
                .toString();
        txtEmpresa_CNAE->setToolTip(atividade);
        imgCNAE->setToolTip(atividade);
        aplicaExclusiva(t("codigo_cnae"), false);
        const int federal = PosicaoPorTrecho(t("enquadramento"),
                                             {QStringLiteral("ME - "), QStringLiteral("EPP - ")});
        cboEnquadramento->setCurrentIndex(federal);
        tipoGravado_ = t("tipoatividade");
        cboTipoAtividade->setCurrentIndex(TiposEditor.indexOf(tipoGravado_));
        if (cboEnquadramentoE->isEnabled()) {
            const int estadual = PosicaoPorTrecho(
                t("enquadramentoe"),
                {QStringLiteral("ME - "), QStringLiteral("EPP - "),
                 QStringLiteral("modalidade geral"), QStringLiteral("nenhuma delas")});
            if (estadual >= 0)
                cboEnquadramentoE->setCurrentIndex(estadual);
        }
        const QDate inicio = rs.field(QStringLiteral("inicio_atividade")).toDate();
        txtInicioAtividade->setText(inicio.isValid() ? inicio.toString(QStringLiteral("dd/MM/yyyy"))
                                                     : QString());
        txtCapital->setText(Valor(rs.field(QStringLiteral("capital")).toDouble()));
        const QString anexo = TextoAnexo(t("Anexo").toInt());
        if (!anexo.isEmpty())
            cboAnexo->setCurrentIndex(cboAnexo->findText(anexo));
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
    }
    txtEmpresa_CodNatJur->setFocus();
}

void frmEdClasseEmpresa::cmdEmpresa_LocCadNatJur_Click()
{
    frmNovaEmpresaLNJ seletor(this);
    if (QTreeWidgetItem* no = EscolheNaturezaJuridica(seletor)) {
        txtEmpresa_CodNatJur->setText(ChaveNo(no).mid(1));
        txtEmpresa_CodNatJur->setToolTip(u' ' + no->text(0));
        imgNJ->setToolTip(u' ' + no->text(0));
        txtEmpresa_CNAE->setFocus();
    } else {
        txtEmpresa_CodNatJur->setFocus();
    }
}

void frmEdClasseEmpresa::cmdEmpresa_LocCNAE_Click()
{
    frmNovaEmpresaLCN seletor(this);
    QTreeWidgetItem* no = EscolheCNAE(seletor);
    if (!no) {
        txtEmpresa_CNAE->setFocus();
        return;
    }
    const QString codigo = ChaveNo(no).mid(2);
    try {
        const QString situacao = BuscaSituacaoCNAE(codigo);
        if (situacao == QLatin1String("I"))
            Mensagem(QStringLiteral("Este CNAE abrange atividades impeditivas à opção pelo raziviv "
                                    "nacional!"),
                     BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso);
        else if (situacao == QLatin1String("A"))
            Mensagem(QStringLiteral("Este CNAE abrange concomitantemente atividades impeditivas e "
                                    "permitidas à opção pelo raziviv nacional!"),
                     BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso);
        txtEmpresa_CNAE->setText(codigo);
        txtEmpresa_CNAE->setToolTip(u' ' + no->text(0));
        imgCNAE->setToolTip(u' ' + no->text(0));
        txtEmpresa_CNAE->setFocus();
        aplicaExclusiva(codigo, true);
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
    }
}

void frmEdClasseEmpresa::cmdSalvar_Click()
{
    const auto exclamacao = IconeMensagem::Exclamacao;
    const auto informacao = IconeMensagem::Informacao;
    try {
        if (txtEmpresa_CodNatJur->text().isEmpty()) {
            Falha(QStringLiteral("Por favor, informe ou selecione o código da natureza jurídica."),
                  exclamacao, txtEmpresa_CodNatJur);
            return;
        }
        if (ValorSQL(ConexaoBanco, QStringLiteral("SELECT COUNT(*) FROM cnj WHERE codigo = ?"),
                     {txtEmpresa_CodNatJur->text()})
                .toInt() == 0) {
            Falha(QStringLiteral("O código de natureza jurídica informado não é válido."),
                  exclamacao, txtEmpresa_CodNatJur);
            return;
        }
        if (txtEmpresa_CNAE->text().isEmpty()) {
            Falha(QStringLiteral("Por favor, informe ou selecione o código nacional de atividade "
                                 "econômica."),
                  exclamacao, txtEmpresa_CNAE);
            return;
        }
        // A non-profit company keeps its kind, which the list does not offer.
        const bool semFins =
            tipoGravado_ == QLatin1String("SF") || tipoGravado_ == QLatin1String("PF");
        if (cboTipoAtividade->currentIndex() < 0 && !semFins) {
            Falha(QStringLiteral("Por favor, selecione o tipo de atividade."), informacao,
                  cboTipoAtividade);
            return;
        }
        const QDate inicio = LeDataDigitada(txtInicioAtividade->text());
        if (!inicio.isValid()) {
            Falha(QStringLiteral("A data de início da atividade informada não é válida."),
                  informacao, txtInicioAtividade);
            return;
        }
        if (inicio > QDate::currentDate()) {
            Falha(QStringLiteral("A data de início da atividade da empresa deve ser anterior à "
                                 "data atual."),
                  informacao, txtInicioAtividade);
            return;
        }
        QString capital = txtCapital->text(), ativos = txtAtivosExt->text();
        const QString tipo = cboTipoAtividade->currentIndex() < 0
                                 ? tipoGravado_
                                 : TiposEditor.value(cboTipoAtividade->currentIndex());
        const QString parcelamento = optREFIS->isChecked()  ? QStringLiteral("REFIS")
                                     : optPAES->isChecked() ? QStringLiteral("PAES")
                                                            : QStringLiteral("NADA");
        const int anexo = NumeroAnexo(cboAnexo->currentText());
        ExecutaSQL(
            ConexaoBanco,
            QStringLiteral("UPDATE empresas SET parcelamento = ?, ativosext = ?, capital = ?, "
                           "codigo_natjur = ?, codigo_cnae = ?, enquadramento = ?, "
                           "enquadramentoe = ?, inicio_atividade = ?, tipoatividade = ?, "
                           "Anexo = CASE WHEN ? = 0 THEN Anexo ELSE ? END WHERE "
                           "codigo_empresa = ?"),
            {parcelamento, ConverteValor(ativos), ConverteValor(capital),
             txtEmpresa_CodNatJur->text(), txtEmpresa_CNAE->text(), cboEnquadramento->currentText(),
             cboEnquadramentoE->currentText(), inicio, tipo, anexo, anexo, CodEmpresaAtual});
    } catch (const ErroBanco& e) {
        Mensagem(QStringLiteral("Não foi possível gravar o enquadramento: ") + e.descricao(),
                 BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
        return;
    }
    FechaEditor(this);
}
