/*
 * Edits the accountant's record, row 1 of contabilista, in a form whose input filters, labels and
 * order of checks depend on the running program. The constructor fixes that choice in lucro_ and
 * wires the signals. On loading, the state comes before the municipalities and these before the
 * saved municipality, since each step works on what the one before it left in the lists. Saving
 * reads the same boxes back, stops at the first check that fails and closes the window after the
 * UPDATE. Database errors end in a message, and one met while saving keeps the window open with
 * what was typed.
 */
#include "frmContabilista.h"

#include "FechaEditor.h"
#include "company/EmpresaAtual.h"
#include "company/comum/Ajuda.h"
#include "company/comum/Campos.h"
#include "company/comum/DadosEmpresa.h"
#include "company/comum/ReceitaLucroPresumido.h"
#include "company/comum/RecusaCampo.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/buscas/ListasPequenas.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/EstadoPrograma.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// lucro_ is the last member initialised, so no initialiser above it may read it; what differs
// between the programs is set in the body instead. The widgets get no parent here: the layouts
// hand them to the window as they are added.
frmContabilista::frmContabilista(QWidget* parent)
    : Formulario(parent), txtNome(CaixaTexto(QStringLiteral("txtNome"))),
      txtCNPJ(CaixaMascara(QStringLiteral("txtCNPJ"), 18, MascaraCNPJKeyPress)),
      txtCPF(CaixaMascara(QStringLiteral("txtCPF"), 14, MascaraCPFKeyPress)),
      txtCRC(CaixaTexto(QStringLiteral("txtCRC"))),
      cboEstadoCRC(Lista(QStringLiteral("cboEstadoCRC"))),
      txtValidadeCRC(CaixaMascara(QStringLiteral("txtValidadeCRC"), 10, MascaraDataKeyPress)),
      txtCertRegCRC(Caixa(QStringLiteral("txtCertRegCRC"))),
      txtDDD(CaixaTexto(QStringLiteral("txtDDD"))),
      txtTelefone(CaixaTexto(QStringLiteral("txtTelefone"))),
      txtEmail(CaixaTexto(QStringLiteral("txtEmail"))),
      txtEndereco(Caixa(QStringLiteral("txtEndereco"))),
      txtNumero(CaixaMascara(QStringLiteral("txtNumero"), 10, MascaraNumeroKeyPress)),
      txtComplemento(Caixa(QStringLiteral("txtComplemento"))),
      txtBairro(Caixa(QStringLiteral("txtBairro"))),
      txtCEP(CaixaMascara(QStringLiteral("txtCEP"), 9, MascaraCEPKeyPress)),
      cboMunicipio(Lista(QStringLiteral("cboMunicipio"))),
      optResponsavelNao(new QRadioButton(QStringLiteral("Não"))),
      optResponsavelSim(new QRadioButton(QStringLiteral("Sim"))),
      txtCertDigital(CaixaMascara(QStringLiteral("txtCertDigital"), 18, {})),
      lblTipoDoc(Rotulo(QStringLiteral("lblTipoDoc"), QStringLiteral("CPF"))),
      opteCNPJ(new QRadioButton(QStringLiteral("e-CNPJ"))),
      opteCPF(new QRadioButton(QStringLiteral("e-CPF"))),
      cmdSalvar(Botao(QStringLiteral("cmdSalvar"), QStringLiteral("&Salvar"))),
      cmdImprimir(Botao(QStringLiteral("cmdImprimir"), QStringLiteral("&Imprimir"))),
      cmdManual(Botao(QStringLiteral("cmdManual"), QStringLiteral("Ajuda/Vídeo"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"))),
      lucro_(ProgramaLucroPresumido(ProgramaAtual()))
{
    setObjectName(QStringLiteral("frmContabilista"));
    if (lucro_) {
        // Brevant and Orlumo take digits alone in the telephone and number boxes; the CEP keeps
        // its mask, as the company's does.
        txtValidadeCRC->setObjectName(QStringLiteral("txtDataValidadeCRC"));
        txtDDD->setMaxLength(2);
        txtTelefone->setMaxLength(20);
        // The result of findChild is used without a test, so each of these boxes must own a
        // MascaraCaixaTexto, those made by CaixaTexto as well as those made by CaixaMascara.
        for (QLineEdit* caixa : {txtDDD, txtTelefone, txtNumero})
            caixa->findChild<MascaraCaixaTexto*>()->defineFiltro(DigitosKeyPress);
    } else {
        // Tervano's number takes any text: an address without one is "S/N".
        txtNumero->findChild<MascaraCaixaTexto*>()->defineFiltro({});
    }
    setWindowTitle(QStringLiteral("Varnel - Dados do contabilista"));
    // These buttons are created without a helper that takes a name, so they are named here. The
    // last branch stands for opteCPF: a button added to this list needs a branch of its own, or it
    // would share that name.
    for (QRadioButton* o : {optResponsavelNao, optResponsavelSim, opteCNPJ, opteCPF})
        o->setObjectName(o == optResponsavelNao   ? QStringLiteral("optResponsavelNao")
                         : o == optResponsavelSim ? QStringLiteral("optResponsavelSim")
                         : o == opteCNPJ          ? QStringLiteral("opteCNPJ")
                                                  : QStringLiteral("opteCPF"));
    optResponsavelNao->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Titulo(QStringLiteral("lblTitulo"), QStringLiteral("Dados do contabilista")));
    layout->addWidget(Rotulo(QStringLiteral("lblSubTitulo"),
                             QStringLiteral("Informações cadastrais e dados de contato do "
                                            "contabilista")));
    auto* campos = new QWidget;
    GradeCampos g(campos);
    g.campo(QStringLiteral("Nome ou denominação"), txtNome);
    g.campo(QStringLiteral("CNPJ"), txtCNPJ, {}, true);
    g.campo(QStringLiteral("CPF"), txtCPF);
    g.campo(QStringLiteral("CRC"), txtCRC);
    g.campo(lucro_ ? QStringLiteral("Estado") : QStringLiteral("Estado do CRC"), cboEstadoCRC);
    g.campo(QStringLiteral("Validade do CRC"), txtValidadeCRC);
    g.campo(QStringLiteral("Regularidade do CRC"), txtCertRegCRC);
    g.campo(QStringLiteral("DDD"), txtDDD);
    g.campo(QStringLiteral("Telefone"), txtTelefone);
    g.campo(QStringLiteral("E-mail"), txtEmail);
    g.campo(QStringLiteral("Endereço"), txtEndereco);
    g.campo(QStringLiteral("Número"), txtNumero);
    g.campo(QStringLiteral("Complemento"), txtComplemento);
    g.campo(QStringLiteral("Bairro"), txtBairro);
    g.campo(QStringLiteral("CEP"), txtCEP);
    g.campo(QStringLiteral("Município"), cboMunicipio);
    layout->addWidget(campos);
    auto* resp = new QHBoxLayout;
    resp->addWidget(new QLabel(QStringLiteral("É responsável legal perante a Receita Federal?")));
    resp->addWidget(optResponsavelNao);
    resp->addWidget(optResponsavelSim);
    layout->addLayout(resp);
    auto* cert = new QHBoxLayout;
    cert->addWidget(new QLabel(QStringLiteral("Escolha o Certificado Digital que Represente a "
                                              "Empresa")));
    cert->addWidget(opteCNPJ);
    cert->addWidget(opteCPF);
    cert->addWidget(lblTipoDoc);
    cert->addWidget(txtCertDigital);
    layout->addLayout(cert);
    layout->addStretch();
    layout->addWidget(Rotulo(QStringLiteral("lblRodape"),
                             lucro_ ? QStringLiteral("Dados do Responsável pela Contabilidade")
                                    : QStringLiteral(" Dados do contabilista")));
    layout->addLayout(LinhaBotoes({cmdSalvar, cmdImprimir, cmdManual, cmdFechar}));

    // The certificate box starts with an empty filter, and the two handlers below swap it. The
    // mask is a child of the box, so the captured pointer stays valid as long as the box does.
    const auto mascara = txtCertDigital->findChild<MascaraCaixaTexto*>();
    // The certificate starts as a copy of the CNPJ typed above and can still be edited, now under
    // the CNPJ filter. Qt emits clicked for a click of the user and not for setChecked, so marking
    // the button from code would not copy anything.
    connect(opteCNPJ, &QRadioButton::clicked, this, [this, mascara] {
        lblTipoDoc->setText(QStringLiteral("e-CNPJ"));
        txtCertDigital->setText(txtCNPJ->text());
        mascara->defineFiltro(MascaraCNPJKeyPress);
    });
    connect(opteCPF, &QRadioButton::clicked, this, [this, mascara] {
        lblTipoDoc->setText(QStringLiteral("e-CPF"));
        txtCertDigital->setText(txtCPF->text());
        mascara->defineFiltro(MascaraCPFKeyPress);
    });
    // Brevant and Orlumo: the chosen document follows its box.
    if (lucro_) {
        // textChanged also fires for setText, so loading the row passes through here too; it has
        // no effect unless e-CPF is marked. While it is marked, correcting one digit of the CPF
        // rewrites the whole certificate box, including what was typed there by hand.
        connect(txtCPF, &QLineEdit::textChanged, this, [this](const QString& cpf) {
            if (opteCPF->isChecked())
                txtCertDigital->setText(cpf);
        });
        connect(txtCNPJ, &QLineEdit::textChanged, this, [this](const QString& cnpj) {
            if (opteCNPJ->isChecked())
                txtCertDigital->setText(cnpj);
        });
    }
    // activated comes from the user's choice and not from setCurrentIndex, which is why aoCarregar
    // has to call carregaMunicipios itself.
    connect(cboEstadoCRC, &QComboBox::activated, this, &frmContabilista::carregaMunicipios);
    connect(cmdSalvar, &QPushButton::clicked, this, &frmContabilista::cmdSalvar_Click);
    connect(cmdFechar, &QPushButton::clicked, this, [this] { FechaEditor(this); });
    connect(cmdManual, &QPushButton::clicked, this,
            [] { MostraAjuda(QStringLiteral("Contabilista")); });
    connect(cmdImprimir, &QPushButton::clicked, this,
            [] { AbreJanelaDaEmpresa(QStringLiteral("frmRelContabilista"), false); });
}

// "[Selecione]" and the municipalities of the chosen state, each as its city, " - " and IBGE
// code, with the municipality's code as item data; none chosen.
void frmContabilista::carregaMunicipios()
{
    // The method runs again at each change of state; without this the cities of the former state
    // would stay in the list.
    cboMunicipio->clear();
    Teclas(cboMunicipio).procuraPorNome();
    // The placeholder takes position 0, so the first city stands at 1. The position saved in
    // municipioindex counts it, and cmdSalvar_Click refuses it as a choice.
    cboMunicipio->addItem(QStringLiteral("[Selecione]"), 0);
    try {
        Recordset rs;
        // The order of the rows matters beyond the display: aoCarregar finds the saved
        // municipality by its position alone, so another ORDER BY would make the stored positions
        // point to other cities.
        rs.open(ConexaoBanco,
                QStringLiteral("SELECT cidade, codibge, codigo FROM municipiosibge WHERE uf = ? "
                               "ORDER BY cidade COLLATE portugues"),
                {SiglaUF(cboEstadoCRC->currentText())});
        // The code has to stay at the end of the entry, because cmdSalvar_Click cuts it back out
        // of the text.
        for (; !rs.eof(); rs.moveNext())
            cboMunicipio->addItem(rs.text(QStringLiteral("cidade")) + QStringLiteral(" - ") +
                                      rs.text(QStringLiteral("codibge")),
                                  rs.field(QStringLiteral("codigo")));
    } catch (const ErroBanco& e) {
        // The placeholder was added before the query, so after an error the list still holds it
        // and whatever cities were read until then.
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
    }
    // Qt selects the first entry added to an empty combo box by itself; this undoes it, so the
    // placeholder does not appear as a choice.
    cboMunicipio->setCurrentIndex(-1);
}

void frmContabilista::aoCarregar()
{
    CentralizaJanela(this);
    // Filled only while empty, so loading the window a second time does not list the states twice.
    if (cboEstadoCRC->count() == 0)
        CarregaListaUF(cboEstadoCRC);
    cboEstadoCRC->setCurrentIndex(-1);
    try {
        Recordset rs;
        rs.open(ConexaoBanco, QStringLiteral("SELECT * FROM contabilista WHERE codigo = 1"));
        // Without the row the boxes stay as they are, with no state chosen and no municipalities
        // read.
        if (rs.eof())
            return;
        const auto t = [&rs](const char* coluna) { return rs.text(QString::fromLatin1(coluna)); };
        txtCNPJ->setText(t("cnpj"));
        txtCPF->setText(t("cpf"));
        txtCRC->setText(t("crc"));
        txtDDD->setText(t("ddd"));
        txtEmail->setText(t("email"));
        txtNome->setText(t("nome"));
        txtTelefone->setText(t("telefone"));
        // The entries are compared through SiglaUF, the same function that gives crcuf its value
        // on saving. An empty or unknown value finds nothing and leaves no state chosen.
        const QString uf = t("crcuf");
        for (int i = 0; !uf.isEmpty() && i < cboEstadoCRC->count(); ++i)
            if (SiglaUF(cboEstadoCRC->itemText(i)) == uf) {
                cboEstadoCRC->setCurrentIndex(i);
                break;
            }
        // Needs the state chosen above, which it reads from the list, and must come before the
        // saved position is applied, since it rebuilds the municipalities and ends with none
        // chosen.
        carregaMunicipios();
        // An empty municipioindex counts as 1, the first city after the placeholder. A position
        // beyond the list leaves none chosen: 12 in a list of 10 entries gives -1, and saving then
        // asks for a municipality.
        const QString indice = t("municipioindex");
        const int posicao = indice.isEmpty() ? 1 : indice.toInt();
        cboMunicipio->setCurrentIndex(posicao < cboMunicipio->count() ? posicao : -1);
        txtBairro->setText(t("bairro"));
        txtEndereco->setText(t("endereco"));
        txtNumero->setText(t("numero"));
        txtComplemento->setText(t("complemento"));
        // The column holds the CEP without its hyphen, as cmdSalvar_Click writes it, so it is
        // formatted again for the box.
        QString cep = t("cep");
        txtCEP->setText(FormataCEP(cep));
        // A null date converts to an invalid QDate and shows as an empty box, which the save then
        // asks the user to fill.
        const QDate validade = rs.field(QStringLiteral("ValidadeCrc")).toDate();
        txtValidadeCRC->setText(validade.isValid() ? validade.toString(QStringLiteral("dd/MM/yyyy"))
                                                   : QString());
        // Only a certificate stored: none is made up for the accountant to overlook.
        txtCertRegCRC->setText(t("CertRegularCRC"));
        // Set after the CPF and the CNPJ, whose textChanged handlers could otherwise put their
        // number over the stored certificate.
        txtCertDigital->setText(t("CertDigital"));
        (t("RespLegal") == QLatin1String("1") ? optResponsavelSim : optResponsavelNao)
            ->setChecked(true);
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico,
                 QStringLiteral("Aviso"));
    }
    txtNome->setFocus();
}

void frmContabilista::cmdSalvar_Click()
{
    const QString contabilidade = QStringLiteral("contabilista ou empresa de contabilidade.");
    // Parsed once, ahead of the checks, because the test of the date and the UPDATE both use this
    // value.
    const QDate validade = LeDataDigitada(txtValidadeCRC->text());
    if (txtNome->text().isEmpty()) {
        RecusaCampo(QStringLiteral("Por favor, informe o nome do ") + contabilidade, txtNome);
        return;
    }
    // One of the two documents is enough, but each one filled in must pass: a mistyped CNPJ is
    // refused even beside a valid CPF.
    if (txtCNPJ->text().isEmpty() && txtCPF->text().isEmpty()) {
        RecusaCampo(
            QStringLiteral("Você deve informar o CNPJ e/ou o CPF da empresa ou profissional "
                           "responsável pela contabilidade."),
            txtCPF);
        return;
    }
    if (!txtCPF->text().isEmpty() &&
        !ConfereDocumento(txtCPF, Documento::CPF,
                          QStringLiteral("O CPF informado foi digitado incorretamente.")))
        return;
    if (!txtCNPJ->text().isEmpty() &&
        !ConfereDocumento(txtCNPJ, Documento::CNPJ,
                          QStringLiteral("O CNPJ informado foi digitado incorretamente.")))
        return;
    using Checagem = std::pair<bool, std::pair<QString, QWidget*>>;
    // An empty date and an unreadable one have messages of their own. The second test requires
    // some text, so the two never fail together.
    const Checagem validadeVazia = {
        txtValidadeCRC->text().isEmpty(),
        {QStringLiteral("Por favor, informe a data de validade do CRC."), txtValidadeCRC}};
    const Checagem validadeInvalida = {
        !txtValidadeCRC->text().isEmpty() && !validade.isValid(),
        {QStringLiteral("A data de validade do CRC informada não é válida."), txtValidadeCRC}};
    // An entry that cannot fail. It fills the place in the table where the running program does
    // not ask for the date, so one fixed table serves both orders.
    const Checagem nenhuma = {false, {}};
    // Brevant and Orlumo ask for the validity right after the state, Tervano before the
    // certificate.
    const Checagem checagens[] = {
        {cboEstadoCRC->currentIndex() < 0,
         {QStringLiteral("Por favor, selecione o estado do CRC do usuário."), cboEstadoCRC}},
        lucro_ ? validadeVazia : nenhuma,
        lucro_ ? validadeInvalida : nenhuma,
        {txtEmail->text().isEmpty(),
         {QStringLiteral("Por favor, informe o e-mail do contabilista responsável."), txtEmail}},
        {txtDDD->text().isEmpty(),
         {QStringLiteral("Por favor, informe o DDD do telefone do contabilista responsável."),
          txtDDD}},
        {txtTelefone->text().isEmpty(),
         {QStringLiteral("Por favor, informe o número do telefone do contabilista responsável."),
          txtTelefone}},
        {cboMunicipio->currentIndex() <= 0,
         {QStringLiteral("Por favor, informe o município do ") + contabilidade, cboMunicipio}},
        {txtBairro->text().isEmpty(),
         {QStringLiteral("Por favor, informe o bairro do ") + contabilidade, txtBairro}},
        {txtEndereco->text().isEmpty(),
         {QStringLiteral("Por favor, informe o endereço do ") + contabilidade, txtEndereco}},
        {txtNumero->text().isEmpty(),
         {QStringLiteral("Por favor, informe o número do ") + contabilidade, txtNumero}},
        {txtCEP->text().isEmpty(),
         {QStringLiteral("Por favor, informe o CEP do ") + contabilidade, txtCEP}},
        lucro_ ? nenhuma : validadeVazia,
        lucro_ ? nenhuma : validadeInvalida,
        {txtCertRegCRC->text().isEmpty(),
         {QStringLiteral("Por favor, informe o Certificado regular do CRC."), txtCertRegCRC}},
    };
    // The conditions were all evaluated when the table was built; the loop only looks for the
    // first true one, so the order of the entries decides what the user is told first. The
    // municipality's test, <= 0, covers both no choice (-1) and the placeholder (0).
    for (const auto& [falha, mensagem] : checagens)
        if (falha) {
            RecusaCampo(mensagem.first, mensagem.second);
            return;
        }
    if (!ConfereCertificado(txtCertDigital))
        return;
    try {
        // The values are bound by position, so a new column needs its question mark and its value
        // at the same place. The municipality goes in as its text, its position for the next load
        // and its IBGE code: "Campinas - 3509502" yields 3509502. The CEP loses its hyphen, so
        // 01310-100 is stored as 01310100.
        ExecutaSQL(
            ConexaoBanco,
            QStringLiteral("UPDATE contabilista SET nome = ?, crc = ?, cpf = ?, cnpj = ?, "
                           "email = ?, ddd = ?, bairro = ?, endereco = ?, complemento = ?, "
                           "CertRegularCRC = ?, telefone = ?, crcuf = ?, municipio = ?, "
                           "municipioindex = ?, numero = ?, cep = ?, ValidadeCrc = ?, "
                           "CertDigital = ?, RespLegal = ?, codmuniibge = ? WHERE codigo = 1"),
            {txtNome->text(), txtCRC->text(), txtCPF->text(), txtCNPJ->text(), txtEmail->text(),
             txtDDD->text(), txtBairro->text(), txtEndereco->text(), txtComplemento->text(),
             txtCertRegCRC->text(), txtTelefone->text(), SiglaUF(cboEstadoCRC->currentText()),
             cboMunicipio->currentText(), cboMunicipio->currentIndex(), txtNumero->text(),
             QString(txtCEP->text()).remove(u'-'), validade, SemPontuacao(txtCertDigital->text()),
             optResponsavelSim->isChecked() ? 1 : 0,
             // The chosen municipality's IBGE code, the last seven characters of its entry
             // (the checks refuse the placeholder): the SPED files' 0100 needs it.
             cboMunicipio->currentText().right(7).toInt()});
    } catch (const ErroBanco& e) {
        Mensagem(QStringLiteral("Não foi possível gravar o contabilista: ") + e.descricao(),
                 BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
        return;
    }
    FechaEditor(this);
}
