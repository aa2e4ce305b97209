import Tavo 1.0

// The password page in its reset mode.
PasswordPage {
    mode: "reset"
    level: MenuLevel.PasswordProtectionResetPassword
}
