// What the window's handlers need of a window toolkit, and no more: single-line boxes whose
// text is read and set, static texts, buttons whose text and state are set, check boxes whose state
// is read, a multi-line box whose lines are cleared and appended, the modal warning box and the
// modal question box. The Qt window and the in-memory controls of the tests both provide them.
// Texts are UTF-8.
#pragma once

#include <string>
#include <vector>

namespace torvanel {

// A text box; the game's answer box takes several lines, joined by "\n".
class TEdit {
 public:
  virtual ~TEdit() = default;
  virtual std::string Texte() const = 0;
  virtual void DefinirTexte(const std::string& texte) = 0;
};

// A static text.
class TLabel {
 public:
  virtual ~TLabel() = default;
  virtual std::string Texte() const = 0;
  virtual void DefinirTexte(const std::string& texte) = 0;
};

// A button whose text the handlers write: greyed out when not active, shown pressed when chosen.
class TBouton {
 public:
  virtual ~TBouton() = default;
  virtual void DefinirTexte(const std::string& texte) = 0;
  virtual void Activer(bool actif) = 0;
  virtual void Choisir(bool choisi) = 0;
};

// A check box; the user checks and unchecks it.
class TCheckBox {
 public:
  virtual ~TCheckBox() = default;
  virtual bool Cochee() const = 0;
};

// A multi-line text box.
class TMemo {
 public:
  virtual ~TMemo() = default;
  virtual void Effacer() = 0;
  virtual void Ajouter(const std::string& ligne) = 0;
  virtual void AjouterLignes(const std::vector<std::string>& lignes) = 0;
};

// The modal warning box: returns once the user has closed it.
class TBoiteAvertissement {
 public:
  virtual ~TBoiteAvertissement() = default;
  virtual void Avertir(const std::string& message) = 0;
};

// The modal question box, with a button for each choice: returns whether the user chose `oui`.
// The other choice is the default, and Escape or closing the box takes it.
class TBoiteQuestion {
 public:
  virtual ~TBoiteQuestion() = default;
  virtual bool Demander(const std::string& question, const std::string& oui,
                        const std::string& non) = 0;
};

}  // namespace torvanel
