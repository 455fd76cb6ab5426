#pragma once

#include <QString>

// The web pages that the programs open in the user's browser. The maker's site is the update
// server's address (EnderecoSite); every other address is a setting of the installation, in
// section [ENDERECOS] of quillon.ini (full addresses with their scheme, up to 126 characters):
//   SiteSuite           the suite's web site, as the about box shows it
//   PaginaSocial        the maker's page on the social network
//   Canal               the maker's channel on the video site
//   CanalVideos         the channel's list of videos
//   PortalNFe           scheme and host of the national NF-e portal
//   PortalNFe_Conteudo  the portal's content code of its complete query page
//   Video_<name>        the help videos (see frmManualVideo)
// An address that is not set is empty, and opening it does nothing.

QString EnderecoWeb(const QString& chave);

QString EnderecoSiteFabricante();
QString EnderecoSiteSuite();
QString EnderecoFaleConosco();
// The maker's page of help videos, "videos2.asp" of its site.
QString EnderecoPaginaVideos();
QString EnderecoPaginaSocial();
QString EnderecoCanal();
QString EnderecoVideosCanal();
// The complete query page of the NF-e portal.
QString EnderecoConsultaNFe();
