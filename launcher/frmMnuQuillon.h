#pragma once

#include "ArrastoJanela.h"
#include "ImagemClicavel.h"
#include "SomAbertura.h"

#include "core/interface/Formulario.h"

#include <functional>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QSystemTrayIcon;
class QTimer;
class QTreeWidget;

namespace launcher {

// The launcher's main window: pictures that start Tervano, Brevant and Orlumo (the launcher
// stays open) and the maker's other programs, and open the backup, update, support and about
// windows or the maker's web pages; a tips box, the notice board that the update window fills,
// a fade-in, the notification-area icon and dragging by the top band. Closing it runs the
// shut-down: the other windows close, this PC's company locks are released and the day's copy
// of the database is kept.
class frmMnuQuillon : public Formulario {
    Q_OBJECT
public:
    explicit frmMnuQuillon(QWidget* parent = nullptr);

    // The open main window of the launcher, or nullptr.
    static frmMnuQuillon* atual();

    QLabel* img1024;
    QLabel* Label2;
    ImagemClicavel* imgSS;
    ImagemClicavel* lblSS;
    ImagemClicavel* imgLP;
    ImagemClicavel* lblLP;
    ImagemClicavel* imgCT;
    ImagemClicavel* lblCT;
    QLabel* Label3;
    ImagemClicavel* imgFolha;
    ImagemClicavel* imgReatualiza;
    ImagemClicavel* imgBackup;
    ImagemClicavel* imgNuvem;
    ImagemClicavel* lblBackupDescricao;
    ImagemClicavel* imgSuporte;
    ImagemClicavel* imgManuaisYouTube;
    ImagemClicavel* imgPDF;
    ImagemClicavel* imgAtualizaFolha;
    ImagemClicavel* lblAtualizaFolha;
    ImagemClicavel* imgFacebook;
    ImagemClicavel* lblCurtaPaginaFacebook;
    ImagemClicavel* imgYouTube;
    ImagemClicavel* lblYouTube;
    ImagemClicavel* lblControleClientes;
    ImagemClicavel* lblContas;
    QLabel* label1;
    QPlainTextEdit* txtMural;
    QPlainTextEdit* txtDicas;
    ImagemClicavel* imgAbout;
    ImagemClicavel* imgAboutFocus;
    ImagemClicavel* imgMin;
    ImagemClicavel* imgMinFocus;
    ImagemClicavel* imgClose;
    ImagemClicavel* imgCloseFocus;
    QFrame* Line1;
    QFrame* Line2;
    QTimer* Timer1;
    QTreeWidget* trvMenu;

    // The current alpha of the fade-in.
    int opacidade() const { return opacidade_; }
    // A tick of the fade-in: the alpha grows by 10 up to 250; the tick after that stops the
    // timer and plays the start sound, once.
    void Timer1Timer();
    // Lets the fade-in run to its last alpha: the start-up work that follows the showing holds
    // the window's events, and the window would wait half-faded meanwhile.
    void aguardaFade();
    // The start sound and what plays it (TocaSom; the tests listen).
    QString arquivoSom = ArquivoSomAbertura();
    std::function<void(const QString&)> tocaSom = TocaSom;

    // The action of the program tree's node with that key.
    void acaoMenu(const QString& chave);

protected:
    void aoCarregar() override;
    void aoAtivar() override;
    bool aoDescarregar() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void montaArvore();
    void passaSobre(ImagemClicavel* imagem, ImagemClicavel* legenda, const QString& dica);
    void restauraDestaques();
    bool iniciaSuite(const QString& programa);
    // Each tells whether it started a program.
    bool contabilidadeGeral();
    bool folhaPagamento();
    void reatualiza();
    void backupNuvem();
    void instalaPDF();
    void atualizaFolha();
    void iniciaEEncerra(const QString& chave);
    void minimizaNaBandeja();

    int opacidade_ = 0;
    bool somTocado_ = false;
    bool semEncerramento_ = false;
    ArrastoJanela arrasto_;
    QSystemTrayIcon* bandeja_ = nullptr;
};

} // namespace launcher
